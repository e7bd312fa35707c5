<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CommonSettingManager</name>
    <message>
        <source>LAB_SETTINGS_INCOMPLETE</source>
        <translation>파일을 모두 쓸 수 없습니다. 디스크가 가득 찼을 수 있습니다</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_LOCKED</source>
        <translation>다른 프로그램이 이 파일을 잠그고 있습니다</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_NOT_A_FILE</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_UNREADABLE</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DlgCustomEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE</source>
        <translation>동의하십니까?</translation>
    </message>
    <message>
        <source>LAB_DO_AGREE_INFO</source>
        <translation>휴대폰/태블릿 해상도를 켜면 시스템이 자동으로 「내부 모드」와 「HDMI 2.0」으로 전환됩니다.</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>대기 중...</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_2</source>
        <translation>휴대폰/태블릿 해상도로 전환하는 중입니다(약 25~30초)</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>확인 중..</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO</source>
        <translation>휴대폰/태블릿 해상도를 확인하는 중입니다(약 1~2분)

&quot;자동&quot;에서 맞는 해상도가 감지되지 않으면 &quot;수동&quot; 모드로 전환하십시오.
</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_1</source>
        <translation>중요: 휴대폰/태블릿이 절전 모드로 전환되지 않도록 하십시오.</translation>
    </message>
    <message>
        <source>LAB_CHECKING_INFO_3</source>
        <translation>휴대폰/태블릿 화면이 켜져 있는지 확인하거나 기기의 잠금을 다시 해제하십시오.</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL</source>
        <translation>활성화 실패</translation>
    </message>
    <message>
        <source>LAB_CHANGE_FAIL_INFO</source>
        <translation>이 페이지를 닫고 재설정하십시오</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_DEFAULT_RES</source>
        <translation>맞는 해상도를 찾지 못했습니다. 기본값으로 복원합니다.</translation>
    </message>
</context>
<context>
    <name>DlgDebugMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRename</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>이름 편집</translation>
    </message>
    <message>
        <source>LAB_UP_TO_CHARACTERS</source>
        <translation>최대 4자</translation>
    </message>
</context>
<context>
    <name>DlgDeviceRenameTutorial</name>
    <message>
        <source>LAB_ALREADY_REMOVE_DEVICE</source>
        <translation>장치가 제거되었는지 확인해 주십시오.</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_INSERT_DEVICE</source>
        <translation>장치를 다시 연결하면 이름 변경이 완료됩니다.</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>LAB_PLEASE_WAIT</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>LAB_PREVIOUS</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>LAB_REMOVE_DEVICE</source>
        <translation>장치를 제거한 후 약 10–15초 기다린 다음 “다음”을 클릭하십시오.</translation>
    </message>
    <message>
        <source>LAB_TUTORIAL</source>
        <translation>설정 마법사</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE</source>
        <translation>아래의 “장치 제거”를 클릭하고 “사용자 계정 컨트롤”에서 계속하도록 허용하십시오.</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_BTN</source>
        <translation>장치 제거</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_FAIL</source>
        <translation>장치 제거에 실패했습니다</translation>
    </message>
    <message>
        <source>LAB_UNINSTALL_DEVICE_SUCCESS</source>
        <translation>장치를 제거했습니다</translation>
    </message>
</context>
<context>
    <name>DlgDownloadMessageBox</name>
    <message>
        <source>LAB_BTN_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_BTN_INSTALL</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_COMPLETELY_AND_INSTALL_AUTO_CLOSED</source>
        <translation>다운로드가 완료되면 설치를 진행하기 위해 Torvane Ordwell이 자동으로 종료됩니다.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FIN</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>LAB_FILELOCATION</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>LAB_FW_DOWNLOADING</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>LAB_PLUGIN_TITLE</source>
        <translation>파일 이름</translation>
    </message>
</context>
<context>
    <name>DlgEDIDMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RESTORE_VALUE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_SURE_RESTORE</source>
        <translation>장치의 기본 설정을 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_LOAD</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>LAB_LOAD_SUCCESS</source>
        <translation>해상도를 불러왔습니다.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL</source>
        <translation>알 수 없는 오류로 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>LAB_LOAD_FAIL_SHORT</source>
        <translation>파일은 %1바이트이며 EDID에는 %2바이트가 필요합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>LAB_EXPORT_FAIL</source>
        <translation>EDID를 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>DlgFeedback</name>
    <message>
        <source>LAB_BUG_REPORT_ATTACHED</source>
        <translation>오류 보고서 파일이 첨부되었습니다</translation>
    </message>
    <message>
        <source>LAB_BUG_REPORT_IS_IN_FOLDER</source>
        <translation>오류 보고서 첨부 중… %1%</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_EMAIL</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST</source>
        <translation>기능 제안</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_FUNCTION_SUGGEST_TIP</source>
        <translation>기능 개선에 대한 제안이나 기타 의견을 들려주세요.</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS</source>
        <translation>문제 세부 정보</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_DETAILS_TIP</source>
        <translation>어떤 문제가 발생했으며 그때 어떤 작업을 하셨나요?</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PROBLEM_REPORT</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_PRODUCT_NAME</source>
        <translation>제품 이름</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_QUESTION_CATEGORY</source>
        <translation>문제 유형</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_DEBUG_LOG_INFO</source>
        <translation>시스템 정보 및 오류 보고서 보내기(개인 정보 미포함)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK_SYSTEM_INFO</source>
        <translation>시스템 정보 보내기(개인 정보 미포함)</translation>
    </message>
    <message>
        <source>LAB_SET_FEEDBACK__SUBMIT</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
</context>
<context>
    <name>DlgFeedbackMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_DEAL_WITH_PROBLEM</source>
        <translation>의견을 보내 주셔서 감사합니다.</translation>
    </message>
    <message>
        <source>LAB_FEEDBACK_OFFICIAL_WEBSITE</source>
        <translation>공식 웹사이트</translation>
    </message>
    <message>
        <source>LAB_HINT</source>
        <translation>안내</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_POPUP_CLOSE_CLEAR</source>
        <translation>나가면 모든 데이터가 삭제됩니다.</translation>
    </message>
    <message>
        <source>LAB_SENDING_DATA</source>
        <translation>데이터를 보내는 중...</translation>
    </message>
    <message>
        <source>LAB_SEND_DATABASE</source>
        <translation>데이터 제출</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>제출 실패</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_BY_UNKNOWN</source>
        <translation>알 수 없는 오류로 데이터 제출에 실패했습니다.</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCESS</source>
        <translation>제출 완료</translation>
    </message>
</context>
<context>
    <name>DlgHdmiInfo</name>
    <message>
        <source>LAB_HDMI_INFO</source>
        <translation>호환성 조정:</translation>
    </message>
    <message>
        <source>LAB_HDMI_INFO_DISCRIPTION</source>
        <translation>기본 HDMI 설정에서 화면이 올바르게 표시되지 않으면 버전을 전환하여 호환성을 높여 보십시오.</translation>
    </message>
    <message>
        <source>LAB_HDMI_RESOLUTION_SUPPORTED_TABLE</source>
        <translation>HDMI 버전별 지원 최대 해상도:</translation>
    </message>
</context>
<context>
    <name>DlgMultiDeviceMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_ONE</source>
        <translation>VX92는 한 번에 하나의 장치에만 연결할 수 있습니다. 계속하기 전에 장치를 분리하십시오.</translation>
    </message>
</context>
<context>
    <name>DlgNQ24G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경 :

HDMI 출력 비디오 해상도를
모니터에 가장 알맞은 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 사용 중인 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꾸어
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DlgNetworkMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_LASTEST_VER_MSG</source>
        <translation>이미 최신 버전입니다.</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR</source>
        <translation>네트워크 연결 오류</translation>
    </message>
    <message>
        <source>LAB_NETWORK_ERROR_MSG</source>
        <translation>네트워크 케이블 연결 또는 네트워크 설정을 확인하십시오.</translation>
    </message>
    <message>
        <source>LAB_NO_UPDATE_REQUIRED</source>
        <translation>업데이트가 필요하지 않습니다</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_WAITING_MSG</source>
        <translation>기다리는 중...</translation>
    </message>
</context>
<context>
    <name>DlgNewVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRMATION_MSG</source>
        <translation>새 버전을 사용할 수 있습니다. 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_VERSION</source>
        <translation>버전:</translation>
    </message>
</context>
<context>
    <name>DlgNoDeviceMessageBox</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_DETECT</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>장치가 연결되어 있는지 확인한 후 [감지]를 클릭하거나 [닫기]를 선택하여 프로그램을 종료하십시오.</translation>
    </message>
    <message>
        <source>LAB_NO_DETECT_DEVICE</source>
        <translation>장치가 감지되지 않음</translation>
    </message>
</context>
<context>
    <name>DlgPCIeDetails</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>캡처 카드 정보</translation>
    </message>
    <message>
        <source>LAB_CONDITION_AND_SPEC</source>
        <translation>상태 및 사양</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>현재 PCIe 세대</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>현재 PCIe 레인 수</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DlgReportLog</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
</context>
<context>
    <name>DlgSoftwareServiceNotice</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_END_SERVICE_INFO</source>
        <translation>다음 소프트웨어 제품은 단계적으로 지원이 종료됩니다. Mac 및 Windows 버전 모두 해당됩니다:
&lt;br&gt;● Glintmill
&lt;br&gt;● Capvault
&lt;br&gt;● Hushcraft

&lt;br&gt;&lt;br&gt;2025년 2월부터 이 버전들은 유지 관리 업데이트만 제공되며(새 기능 없음), 2025년 8월 이후에는 모든 지원이 종료됩니다.

&lt;br&gt;&lt;br&gt;올인원 스트리밍 솔루션인 Flowdesk로 전환해 주십시오. 자세한 내용은 Flowdesk 웹사이트를 참조하십시오.</translation>
    </message>
    <message>
        <source>LAB_FD_OFFICIAL</source>
        <translation>Flowdesk 웹사이트</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_END_SERVICE</source>
        <translation>소프트웨어 서비스 종료 안내</translation>
    </message>
</context>
<context>
    <name>DlgTipMessageBox</name>
    <message>
        <source>LAB_CLOSE_TRY_AGAIN</source>
        <translation>%1을(를) 닫은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FE_TO_LATEST_V</source>
        <translation>펌웨어를 최신 버전으로 업데이트하십시오.</translation>
    </message>
</context>
<context>
    <name>DlgTipOldVersionMessageBox</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>LAB_UPDATE_FW_TO_LATEST</source>
        <translation>펌웨어를 최신 버전으로 업데이트하십시오.
새 버전을 사용할 수 있습니다. 지금 업데이트하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DlgUEImproveMessageBox</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Ordwell 개선을 위해 익명 사용 데이터 공유에 동의합니다.</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 개선 프로그램</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_WELCOME_USE</source>
        <translation>Ordwell에 오신 것을 환영합니다</translation>
    </message>
</context>
<context>
    <name>DlgVX29Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경 :

HDMI 출력 비디오 해상도를
모니터에 가장 알맞은 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 사용 중인 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꾸어
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_VX29_INTERNAL_INFO</source>
        <translation>펌웨어 버전 1.0.1.16 이상이 필요합니다</translation>
    </message>
</context>
<context>
    <name>DlgVX46G2Hdmi</name>
    <message>
        <source>LAB_LOCAL_MODE_INFO_1</source>
        <translation>캡처 카드 설정만 사용합니다. 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_VX46G2_INTERNAL_INFO</source>
        <translation>펌웨어 버전 1.2.6.1 이상이 필요합니다</translation>
    </message>
</context>
<context>
    <name>DlgVX48G2Hdmi</name>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE</source>
        <translation>EDID 모드</translation>
    </message>
    <message>
        <source>LAB_MERGE_MODE</source>
        <translation>병합 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_COPY_MODE</source>
        <translation>복사 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_INFO</source>
        <translation>캡처 카드 설정만 사용합니다. 디스플레이 사양은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_MODE_INFO</source>
        <translation>TV 또는 모니터 설정을 사용하며 캡처 카드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_EDID</source>
        <translation>활성 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_EXTENSION_EDID</source>
        <translation>확장 해상도</translation>
    </message>
    <message>
        <source>LAB_MONITOR_SIZE</source>
        <translation>화면 크기</translation>
    </message>
    <message>
        <source>LAB_22_INCH</source>
        <translation>22인치</translation>
    </message>
    <message>
        <source>LAB_23_INCH</source>
        <translation>23인치</translation>
    </message>
    <message>
        <source>LAB_24_INCH</source>
        <translation>24인치</translation>
    </message>
    <message>
        <source>LAB_25_INCH</source>
        <translation>25인치</translation>
    </message>
    <message>
        <source>LAB_27_INCH</source>
        <translation>27인치</translation>
    </message>
    <message>
        <source>LAB_28_INCH</source>
        <translation>28인치</translation>
    </message>
    <message>
        <source>LAB_29_INCH</source>
        <translation>29인치</translation>
    </message>
    <message>
        <source>LAB_32_INCH</source>
        <translation>32인치</translation>
    </message>
    <message>
        <source>LAB_34_INCH</source>
        <translation>34인치</translation>
    </message>
    <message>
        <source>LAB_39_INCH</source>
        <translation>39인치</translation>
    </message>
    <message>
        <source>LAB_42_INCH</source>
        <translation>42인치</translation>
    </message>
    <message>
        <source>LAB_46_INCH</source>
        <translation>46인치</translation>
    </message>
    <message>
        <source>LAB_48_INCH</source>
        <translation>48인치</translation>
    </message>
    <message>
        <source>LAB_55_INCH</source>
        <translation>55인치</translation>
    </message>
    <message>
        <source>LAB_64_INCH</source>
        <translation>64인치</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_HDMI_VERSION</source>
        <translation>HDMI 버전</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION</source>
        <translation>해상도 변경</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>HDMI 출력 해상도를 모니터에 맞게 조정할 수 있습니다.
필요한 해상도가 없으면 아래 단계에 따라 확장 해상도와 바꾸십시오.</translation>
    </message>
    <message>
        <source>LAB_ADD_RES_FREQ</source>
        <translation>%1 해상도 및 주사율 추가:</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP1</source>
        <translation>1단계: 왼쪽에서 사용하지 않는 해상도를, 오른쪽에서 추가할 해상도를 선택합니다.</translation>
    </message>
    <message>
        <source>LAB_EDID_STEP2</source>
        <translation>2단계: [교체]를 클릭한 다음 [적용]을 클릭하여 새 해상도를 확정합니다.</translation>
    </message>
    <message>
        <source>LAB_PREFER_RESOLUTION</source>
        <translation>기본 해상도</translation>
    </message>
    <message>
        <source>LAB_ALL_EXTENSION_EDID</source>
        <translation>교체 가능한 확장 해상도</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>교체</translation>
    </message>
    <message>
        <source>LAB_RESTORE</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_APPLY</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_IMPORT</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>LAB_EXPORT</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>DlgVX48Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경 :

HDMI 출력 비디오 해상도를
모니터에 가장 알맞은 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 사용 중인 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꾸어
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DlgVX48ProHdmi</name>
    <message>
        <source>LAB_PHONE_TABLET_RES</source>
        <translation>휴대폰/태블릿 해상도</translation>
    </message>
    <message>
        <source>LAB_PHONE_TABLET_RES_INFO</source>
        <translation>내부 모드 및 HDMI 2.0에서만 사용할 수 있습니다

비디오 소스가 휴대폰 또는 태블릿일 때 이 기능을 켤 수 있습니다</translation>
    </message>
    <message>
        <source>LAB_AUTO_DETECT</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>LAB_RE_CHECKING</source>
        <translation>다시 감지</translation>
    </message>
    <message>
        <source>LAB_MANUAL</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>LAB_APPLE_INFO</source>
        <translation>Apple 기기에는 1080P@120Hz를 권장합니다. 지원되지 않는 해상도이면 장치가 다시 시작될 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_CHECKING</source>
        <translation>확인 중..</translation>
    </message>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경 :

HDMI 출력 비디오 해상도를
모니터에 가장 알맞은 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 사용 중인 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꾸어
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DlgVX62G2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경 :

HDMI 출력 비디오 해상도를
모니터에 가장 알맞은 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 사용 중인 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꾸어
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DlgVX83Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경 :

HDMI 출력 비디오 해상도를
모니터에 가장 알맞은 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 사용 중인 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꾸어
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DlgVX83V2Hdmi</name>
    <message>
        <source>LAB_HDMI_CHANGE_RESOLUTION_INFO</source>
        <translation>해상도 변경 :

HDMI 출력 비디오 해상도를
모니터에 가장 알맞은 해상도로 조정할 수 있습니다.
사용하려는 모니터의 해상도가
현재 사용 중인 해상도 목록에 없으면
아래 단계에 따라 필요한 확장 해상도로 바꾸어
화면 왜곡을 막을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DlgVX92Hdmi</name>
    <message>
        <source>LAB_MERGE_MODE_GENERAL</source>
        <translation>병합 모드</translation>
    </message>
    <message>
        <source>LAB_LOCAL_MODE_DEFAULT</source>
        <translation>내부 모드(기본값)</translation>
    </message>
</context>
<context>
    <name>DlgWaitingMessageBox</name>
    <message>
        <source>LAB_HDMI_EDID_APPLY</source>
        <translation>이 설정을 적용하려면 장치 또는 Torvane Ordwell을 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>남은 시간:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>분</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>초</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>LAB_DETECT_OR_CLOSE</source>
        <translation>장치가 연결되어 있는지 확인한 후 [감지]를 클릭하거나 [닫기]를 선택하여 프로그램을 종료하십시오.</translation>
    </message>
    <message>
        <source>LAB_SDK_START_FAILED</source>
        <translation>장치 서비스를 시작할 수 없어 장치를 표시할 수 없습니다. Ordwell을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_NOT_SAVED</source>
        <translation>설정을 %1에 저장할 수 없습니다(%2). 지금 변경한 내용은 Ordwell을 닫으면 사라집니다.</translation>
    </message>
    <message>
        <source>LAB_VX92_ONLY_PLUGIN_C2</source>
        <translation>VX92의 USB-C1을 컴퓨터에 연결한 후 다시 감지하십시오.</translation>
    </message>
    <message>
        <source>TORVANE_OFFICIAL_WEBSITE</source>
        <translation>Torvane 공식 웹사이트</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>LAB_ALREADY_RUNNING</source>
        <translation>애플리케이션이 이미 실행 중입니다.
애플리케이션은 하나의 인스턴스만 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_LOCK_BLOCKED</source>
        <translation>애플리케이션이 잠금을 얻을 수 없습니다.
%1에 있는 것은 %2입니다.
애플리케이션의 다른 인스턴스가 실행 중이 아니면 이를 제거한 후 애플리케이션을 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>LockFileEntry</name>
    <message>
        <source>LAB_LOCK_FOLDER</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>LAB_LOCK_SYMBOLIC_LINK</source>
        <translation>심볼릭 링크</translation>
    </message>
    <message>
        <source>LAB_LOCK_NAMED_PIPE</source>
        <translation>명명된 파이프</translation>
    </message>
    <message>
        <source>LAB_LOCK_SPECIAL_FILE</source>
        <translation>장치 또는 소켓 파일</translation>
    </message>
    <message>
        <source>LAB_LOCK_ANOTHER_ACCOUNTS_FILE</source>
        <translation>다른 계정의 파일</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_OTHERS_CAN_OPEN</source>
        <translation>다른 계정이 열 수 있는 파일</translation>
    </message>
    <message>
        <source>LAB_LOCK_FILE_CANNOT_BE_OPENED</source>
        <translation>열 수 없는 파일</translation>
    </message>
    <message>
        <source>LAB_LOCK_LEFT_LOCK</source>
        <translation>종료된 실행이 남긴, 제거할 수 없는 잠금</translation>
    </message>
    <message>
        <source>LAB_LOCK_UNCHECKED_LOCK</source>
        <translation>보유자를 확인할 수 없는 잠금</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListCell</name>
    <message>
        <source>LAB_DELETE_CACHED</source>
        <translation>이전 이름의 장치 모두 제거</translation>
    </message>
    <message>
        <source>LAB_RENAME</source>
        <translation>이름 편집</translation>
    </message>
</context>
<context>
    <name>WidgetKM87Settings</name>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Ordwell 개선을 위해 익명 사용 데이터를 공유하는 데 동의합니다.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Torvane. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 개선 프로그램</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>소프트웨어</translation>
    </message>
</context>
<context>
    <name>WidgetKM89DevInfo</name>
    <message>
        <source>LAB_ADJUST_BACKLIGHT_BALANCE</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>LAB_ADJUST_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_ADJUST_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAIN</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>LAB_ADJUST_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POWERLIGHT</source>
        <translation>깜빡임 방지</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SHARPNESS</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>LAB_ADJUST_WHITE_BALANCE</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING</source>
        <translation>AI 프레이밍</translation>
    </message>
    <message>
        <source>LAB_AI_FRAMING_NOTICE</source>
        <translation>사용하면 화각 기능을 쓸 수 없고 노이즈 감소가 꺼집니다</translation>
    </message>
    <message>
        <source>LAB_AI_REMINDER_ICON</source>
        <translation>AI 알림 아이콘</translation>
    </message>
    <message>
        <source>LAB_AUDIO_NR</source>
        <translation>오디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>LAB_AUTO_EXPOSURE</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>LAB_AUTO_FOCUS</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE</source>
        <translation>노출</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_EFFECT</source>
        <translation>노출 효과</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_INFO</source>
        <translation>자동 노출 :
주변 조명에 맞춰 영상의 노출을 자동으로 조정합니다.

수동 노출 :
영상의 노출과 게인을 직접 조정합니다.</translation>
    </message>
    <message>
        <source>LAB_EXPOSURE_KM89_INFO</source>
        <translation>자동 노출 :
주변 조명에 맞춰 영상의 노출을 자동으로 조정합니다.

수동 노출 :
영상의 노출과 게인을 직접 조정합니다.

얼굴 노출 :
얼굴의 노출 효과를 강화합니다.

하이 다이내믹 레인지 :
주변 조명에 맞춰 대비를 자동으로 높여 최상의 화질을 얻습니다.</translation>
    </message>
    <message>
        <source>LAB_FACE_AUTO_INFO</source>
        <translation>사용하면 최적의 설정으로 조정됩니다.</translation>
    </message>
    <message>
        <source>LAB_FACE_EXPOSURE</source>
        <translation>얼굴 노출</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW</source>
        <translation>화각</translation>
    </message>
    <message>
        <source>LAB_FIELD_OF_VIEW_NOTICE</source>
        <translation>AI 프레이밍을 사용하는 동안에는 이 기능을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>LAB_FOCUS_MODE</source>
        <translation>초점 모드</translation>
    </message>
    <message>
        <source>LAB_HDR</source>
        <translation>하이 다이내믹 레인지</translation>
    </message>
    <message>
        <source>LAB_HDR_NOTICE</source>
        <translation>사용하면 AI 프레이밍과 화각이 꺼집니다.</translation>
    </message>
    <message>
        <source>LAB_HIGH</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>LAB_LOW</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>LAB_MANUAL_EXPOSURE</source>
        <translation>수동 노출</translation>
    </message>
    <message>
        <source>LAB_MANUAL_FOCUS</source>
        <translation>수동 초점</translation>
    </message>
    <message>
        <source>LAB_MEDIUM</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>LAB_MIC</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_NOISE_REDUCTION_LEVEL</source>
        <translation>감소 수준</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_PAUSE_DETECTION</source>
        <translation>감지 일시 중지</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_SENSITIVITY</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>LAB_START_DETECTION</source>
        <translation>감지 시작</translation>
    </message>
    <message>
        <source>LAB_TAB_FOCUS</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_ADVANCED</source>
        <translation>이미지 조정(고급)</translation>
    </message>
    <message>
        <source>LAB_TAB_VIDEO_ADJUST_BASIC</source>
        <translation>이미지 조정(기본)</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_NR_NOTICE</source>
        <translation>사용하면 AI 프레이밍이 꺼집니다</translation>
    </message>
    <message>
        <source>LAB_VIDEO_NR</source>
        <translation>비디오 노이즈 감소</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>사용 중인 비디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_ADJUST_GAMMA</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>LAB_FIXED_FOCUS</source>
        <translation>고정 초점</translation>
    </message>
    <message>
        <source>LAB_REFOUCS</source>
        <translation>다시 초점</translation>
    </message>
</context>
<context>
    <name>WidgetReportLogCell</name>
    <message>
        <source>LAB_BTN_CHECK</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>WidgetSoftwareUpgrade</name>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_FDPLUG_VER</source>
        <translation>Flowdesk PLUG</translation>
    </message>
    <message>
        <source>LAB_FD_VER</source>
        <translation>Flowdesk</translation>
    </message>
    <message>
        <source>LAB_OBS_PLUGIN_MSG</source>
        <translation>(OBS Studio 플러그인)</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Ordwell</translation>
    </message>
</context>
<context>
    <name>WidgetVX16DUO1Rgb</name>
    <message>
        <source>LAB_ADD_COLOR</source>
        <translation>색상 추가</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BLINKING_RGB</source>
        <translation>무지개
깜박임</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING</source>
        <translation>호흡</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_PULSING_RGB</source>
        <translation>무지개
호흡</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SCROLLING_RGB</source>
        <translation>마키</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_SOLID</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>사용자 지정 색상</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>조명 제어</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>WidgetVX18Rgb</name>
    <message>
        <source>LAB_BTN_EFFECT_DREAMY</source>
        <translation>소프트 드림</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2DevInfo</name>
    <message>
        <source>LAB_AUDIO_SIGNAL_INFO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_AUTO_VRR</source>
        <translation>자동 VRR</translation>
    </message>
    <message>
        <source>LAB_CLOSE_PC_LINE_IN_CONTANT</source>
        <translation>중복 오디오 제거</translation>
    </message>
    <message>
        <source>LAB_CURRENT_INFO</source>
        <translation>입력 정보</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>장치 오디오 설정</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATUS</source>
        <translation>현재 장치 오디오 상태</translation>
    </message>
    <message>
        <source>LAB_DUAL_VOICE_TOOLTIP</source>
        <translation>멀티채널과 파티 채팅을 사용할 때 오디오가 중복되어 들리면 이 옵션을 선택하여 제거하십시오.</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_EXPERIMENTS</source>
        <translation>USB 전송 속도 조정</translation>
    </message>
    <message>
        <source>LAB_HDCP_FUNCTION_INFO</source>
        <translation>"HDCP 감지(핸드셰이크)"는 두 디지털 장치(예: 플레이어와 디스플레이)를 연결할 때 수행되는 보안 인증 과정입니다. 전송되는 디지털 콘텐츠를 보호하고 인증된 장치 간에만 전송되도록 하여 무단 복제와 오용을 방지합니다.</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI/컨트롤러 입력 볼륨</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>헤드폰</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>헤드폰 유형</translation>
    </message>
    <message>
        <source>LAB_INPUT_MULTICHANNEL_CANNOT_CHANGE_VOLUME</source>
        <translation>멀티채널 소스는 볼륨을 조정할 수 없습니다.</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID</source>
        <translation>iPhone/iPad/Android</translation>
    </message>
    <message>
        <source>LAB_IPHONE_IPAD_ANDROID_SUGGESTION</source>
        <translation>아래의 HDCP 감지 스위치를 끄는 것이 좋습니다. 소스가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 문제가 계속되면 %1을(를) 참조하십시오.</translation>
    </message>
    <message>
        <source>LAB_MICPHONE</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_1</source>
        <translation>펌웨어 버전 1.0.8.0 이상 필요</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_2</source>
        <translation>사용하려면 HDMI 버전을 2.1/2.0으로 설정해야 합니다</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL</source>
        <translation>멀티채널</translation>
    </message>
    <message>
        <source>LAB_MULTI_CHANNEL_SETTINGS</source>
        <translation>멀티채널 설정</translation>
    </message>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_OFF_SUGGESTION</source>
        <translation>사용 안 함(권장)</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_ON_SUGGESTION</source>
        <translation>사용(권장)</translation>
    </message>
    <message>
        <source>LAB_OTHER</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_OTHER_DEVICE_SUGGESTION</source>
        <translation>소스 신호가 저작권으로 보호되는 경우 영상이 표시되지 않습니다. 자세한 내용은 %1을(를) 참조하십시오.</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5</source>
        <translation>PS4/PS5(기본값)</translation>
    </message>
    <message>
        <source>LAB_PS4_PS5_SUGGESTION</source>
        <translation>PS5/PS4 설정에서 HDCP를 끄십시오. 문제가 계속되면 %1을(를) 참조하십시오.</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_USB_10G</source>
        <translation>10Gbps(macOS 15 이상 필요)</translation>
    </message>
    <message>
        <source>LAB_USB_5G</source>
        <translation>5Gbps(기본값)</translation>
    </message>
    <message>
        <source>LAB_USB_BETA</source>
        <translation>USB 전송 속도</translation>
    </message>
    <message>
        <source>LAB_VIDEO_AUDIO_SOURCE_DEVICE</source>
        <translation>소스 장치 종류</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>사용 중인 비디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_TOOL_TIP</source>
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SIGNAL_INFO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_VRR_ADJUSTMENT</source>
        <translation>VRR 조정</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH</source>
        <translation>Nintendo Switch/Xbox Series X</translation>
    </message>
    <message>
        <source>LAB_XBOX_SWITCH_SUGGESTION</source>
        <translation>Xbox 또는 Switch에서 저작권으로 보호되는 앱(예: Netflix, Hulu)을 모두 닫은 후 다시 시작하고 HDCP 감지를 다시 사용하도록 설정하는 것이 좋습니다. 문제가 계속되면 %1을(를) 참조하십시오.</translation>
    </message>
    <message>
        <source>LAB_VRR_SUGGESTION</source>
        <translation>%1을(를) 참조하세요</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI 오디오 연결됨</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>HDMI 오디오를 감지할 수 없음</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>헤드셋 연결됨</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>헤드셋을 감지할 수 없음</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>컨트롤러 연결됨</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>컨트롤러를 감지할 수 없음</translation>
    </message>
    <message>
        <source>LAB_LR_IN</source>
        <translation>컨트롤러 입력 볼륨</translation>
    </message>
    <message>
        <source>LAB_HDMI_IN</source>
        <translation>HDMI 입력 볼륨</translation>
    </message>
    <message>
        <source>LAB_LINK_MODE</source>
        <translation>장치 비디오 입력 및 출력 모드</translation>
    </message>
    <message>
        <source>LAB_RELINK_SCALER_INFO</source>
        <translation>펌웨어 버전 1.1.3.0 이상이 필요합니다</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE</source>
        <translation>재연결 모드(기본값)</translation>
    </message>
    <message>
        <source>LAB_RELINK_MODE_INFO</source>
        <translation>원래 입력 해상도와 프레임 속도를 사용합니다(DSLR 사용 시 권장).</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE</source>
        <translation>스케일링 모드</translation>
    </message>
    <message>
        <source>LAB_SCALING_MODE_INFO</source>
        <translation>입력 비디오를 지원되는 해상도와 프레임 속도로 변환합니다(콘솔 게임에 권장).</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SETTINGS</source>
        <translation>SD 카드 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTINGS</source>
        <translation>디스플레이 설정</translation>
    </message>
    <message>
        <source>LAB_IMG_QUALITY</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>최상</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>LAB_COMPRESS_FORMAT</source>
        <translation>압축 형식</translation>
    </message>
    <message>
        <source>LAB_SAME_VIDEO_SOURCE</source>
        <translation>이 설정은 Torvane Flowdesk의 화질에도 적용됩니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_3</source>
        <translation>펌웨어 버전 1.1.2.0 이상 필요</translation>
    </message>
    <message>
        <source>LAB_MULTI_AUDIO_INFO_4</source>
        <translation>펌웨어 버전 1.161.2.0 이상 필요</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Rgb</name>
    <message>
        <source>LAB_ADD_COLOR</source>
        <translation>색상 추가</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_ADJUCT_SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_BREATH</source>
        <translation>호흡</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET</source>
        <translation>혜성</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_COMET_RAINBOW</source>
        <translation>무지개
혜성</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_CYCLE</source>
        <translation>순환</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_DANCE_FLASH</source>
        <translation>댄싱
플래시</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_FAST_FLASH</source>
        <translation>빠른 점멸</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_GLOWING_YOYO</source>
        <translation>빛나는
요요</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW</source>
        <translation>무지개</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_BREATH</source>
        <translation>무지개
호흡</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_FLASH</source>
        <translation>무지개
플래시</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_RAINBOW_WAVE</source>
        <translation>무지개
물결</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STARRY</source>
        <translation>별이 빛나는
밤</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STATIC</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_STROBING</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source>LAB_BTN_EFFECT_WAVE</source>
        <translation>물결</translation>
    </message>
    <message>
        <source>LAB_BTN_FILTER_RESET_TO_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_BTN_GO_TO_SETTING</source>
        <translation>설정으로 이동</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>LAB_CUSTOM_COLOR</source>
        <translation>사용자 지정 색상</translation>
    </message>
    <message>
        <source>LAB_DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_EFFECTS_LIGHT</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <source>LAB_LIGHT_CONTROL</source>
        <translation>조명 제어</translation>
    </message>
    <message>
        <source>LAB_MAIN_LIGHT_CONTROL</source>
        <translation>조명 제어</translation>
    </message>
    <message>
        <source>LAB_PLZ_GO_WINDOWS_LIGHT_SETTING</source>
        <translation>현재 조명은 Windows가 제어하고 있습니다. 조명을 조정하려면 Windows 동적 조명 설정으로 이동하세요.</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_AUTO</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_OFF</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>LAB_RADIO_BTN_THIRD</source>
        <translation>타사 조명 제어 소프트웨어</translation>
    </message>
    <message>
        <source>LAB_THIRD_PARTY_SW_IFO</source>
        <translation>타사 조명 제어 소프트웨어를 선택하면
이 장치의 조명은 승인된 타사 조명 제어 소프트웨어가 제어합니다.
조명 제어가 켜져 있을 때 컴퓨터에 타사 조명 제어 소프트웨어가 있으면
조명 효과가 그 소프트웨어에 의해 제어되어 바뀔 수 있습니다.
조명 제어가 꺼져 있으면 장치에 불이 켜지지 않습니다.</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Settings</name>
    <message>
        <source>LAB_ABOUT_CAPTURE_CARD</source>
        <translation>캡처 카드 정보</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Ordwell 개선을 위해 익명 사용 데이터를 공유하는 데 동의합니다.</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_CLOSE_FD_AND_OBS</source>
        <translation>모든 앱을 닫은 후 기록을 시작하고, 앱을 다시 열어 문제를 재현하세요.</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Torvane. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_DEBUG_INFO</source>
        <translation>이 작업으로 발생하는 오류를 기록할 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_DEVICE_INFO</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>LAB_DEVICE_MORE_DETAILS</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>LAB_DRIVER_VERSION</source>
        <translation>드라이버 버전</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_HARDWARE_INFO</source>
        <translation>하드웨어 정보</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 개선 프로그램</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>문제가 발생하면 FAQ에서 해결 방법을 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_GEN</source>
        <translation>현재 PCIe 세대</translation>
    </message>
    <message>
        <source>LAB_NOW_PCIE_LANE</source>
        <translation>현재 PCIe 레인 수</translation>
    </message>
    <message>
        <source>LAB_PERF</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT</source>
        <translation>오류 보고서</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_REPORT_REMOVE</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_START</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>LAB_RECORD_ERROR_STOP</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_SET_LAB_FEEDBACK</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Ordwell</translation>
    </message>
    <message>
        <source>LAB_SWITCH_ON_RECORDING_BUG_DES</source>
        <translation>기록이 시작되었습니다... 문제를 재현한 후 아래 피드백에서 양식을 작성하여 제출하세요.</translation>
    </message>
    <message>
        <source>LAB_SWITCH_RECORDING_BUG</source>
        <translation>재현한 오류 기록</translation>
    </message>
    <message>
        <source>LAB_TROUBLE_SHOOTING</source>
        <translation>해상도 설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_COMPATIBILITY</source>
        <translation>HDMI 호환성</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE_SETTING</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>WidgetVX48G2Taskbar</name>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_SETTINGS</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_TAB_RGB_CONTROL</source>
        <translation>조명 제어</translation>
    </message>
</context>
<context>
    <name>WidgetVX92DevInfo</name>
    <message>
        <source>LAB_AA_MODE_INFO</source>
        <translation>모든 USB 출력이 HDMI-A에 매핑됩니다</translation>
    </message>
    <message>
        <source>LAB_AB_MODE_INFO</source>
        <translation>USB C1-1 / C2-1 출력은 HDMI-A에 매핑됩니다
USB C1-2 / C2-2 출력은 HDMI-B에 매핑됩니다</translation>
    </message>
    <message>
        <source>LAB_BB_MODE_INFO</source>
        <translation>모든 USB 출력이 HDMI-B에 매핑됩니다</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME</source>
        <translation>정지 프레임</translation>
    </message>
    <message>
        <source>LAB_FROZEN_FRAME_INFO</source>
        <translation>설정하려면 USB-C1과 USB-C2를 모두 같은 PC에 연결하세요.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME</source>
        <translation>마지막 프레임</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_INFO</source>
        <translation>전송이 중단된 후 신호 소스의 마지막 프레임을 표시할지 여부를 설정합니다.</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>LAB_LAST_FRAME_YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE</source>
        <translation>소스 모드 설정</translation>
    </message>
    <message>
        <source>LAB_SOURCE_MODE_SETTING</source>
        <translation>소스 모드</translation>
    </message>
</context>
<context>
    <name>WidgetVX92PerformanceTest</name>
    <message>
        <source>LAB_NO_VIDEO_OCCUPIED</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C1_RESULT</source>
        <translation>USB C1-1과 C1-2를 동시에 측정한 테스트 결과</translation>
    </message>
    <message>
        <source>LAB_PERE_TEST_C2_RESULT</source>
        <translation>USB C2-1과 C2-2를 동시에 측정한 테스트 결과</translation>
    </message>
    <message>
        <source>LAB_PERF_CLOSE_OCCUPIED_REF</source>
        <translation>계속하기 전에 사용 중인 소스를 닫아 주세요.</translation>
    </message>
    <message>
        <source>LAB_PERF_POP</source>
        <translation>성능 테스트</translation>
    </message>
    <message>
        <source>LAB_PERF_SUGGESTION</source>
        <translation>권장 사항:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_ENCODER_TITLE</source>
        <translation>지원 형식</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_2_1</source>
        <translation>2. 펌웨어가 최신 버전인지 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_3</source>
        <translation>3. 그래도 성능이 낮으면 컴퓨터 하드웨어를 업그레이드하세요.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_MSG_VX48G2</source>
        <translation>1. 장치가 USB 3.2 Gen2(10Gbps 이상)에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_QA_TITLE</source>
        <translation>측정 속도가 의심스러우면 다음 방법으로 성능을 개선해 보세요:</translation>
    </message>
    <message>
        <source>LAB_PERF_TEST_RESULT_TITLE</source>
        <translation>아래 표는 녹화할 수 있는 비디오 해상도를 보여 줍니다. 원은 지원, 대시는 미지원, X는 대역폭 부족을 뜻합니다.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>LAB_VIDEO_OCCUPIED_AP_IFO</source>
        <translation>사용 중인 비디오</translation>
    </message>
</context>
</TS>
