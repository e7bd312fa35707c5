// Every class a model's row names a member by is a member that registered itself: a model whose
// members were left out fails here by its key and the classes it lacks, where the window would
// otherwise find no tab bar and no pages for its device.

#include "ModelSets.h"

#include "pages/PageRegistry.h"
#include "pages/hdmi-dialogs/HdmiDialogRegistry.h"
#include "services/TorvModelTable.h"
#include "shell/ModelTaskbars.h"

#include <QtTest>

namespace {

bool isRegistered(const QByteArray& name)
{
    return PageRegistry::find(name) || TaskbarRegistry::find(name) || HdmiDialogRegistry::find(name);
}

}  // namespace

class TestModelMembers : public QObject {
    Q_OBJECT

private slots:
    void everyModelHasItsMembers()
    {
        QStringList lacking;
        for (const TorvModel& model : torvModelTable()) {
            QStringList unregistered;
            for (const QByteArray& name : ModelSets::memberClassesOf(model)) {
                if (!isRegistered(name))
                    unregistered << QString::fromLatin1(name);
            }
            if (!unregistered.isEmpty())
                lacking << model.key.toString() + QStringLiteral(" lacks ") + unregistered.join(QStringLiteral(", "));
        }
        QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join(QStringLiteral("; "))));
    }
};

#include "QtTestRegistry.h"
ORDWELL_QTEST_GUILESS_MAIN(TestModelMembers)
#include "test_model_members.moc"
