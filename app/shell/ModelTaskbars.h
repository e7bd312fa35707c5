#pragma once

#include "shell/ModelTaskbar.h"

// The members of the tab-bar family, one per model. Each only names itself (its class
// name is the context of its texts) and its model; ModelTaskbar does the rest.

class WidgetVX48Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX48Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX48, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX18Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX18Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX18, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX16DUO1Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX16DUO1Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX16DUO1, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX16DUO2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX16DUO2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX16DUO2, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX48G2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX48G2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX48G2, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX19Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX19Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX19, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX17Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX17Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX17, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX83Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX83Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX83, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX83V2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX83V2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX83V2, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX85Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX85Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX85, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX64PROTaskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX64PROTaskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX64PRO, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX64Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX64Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX64, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX29Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX29Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX29, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX48ProTaskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX48ProTaskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX48Pro, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX62Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX62Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX62, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX62G2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX62G2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX62G2, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX46G2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX46G2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX46G2, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX92Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX92Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX92, staticMetaObject.className(), parent)
    {
    }
};

class WidgetNQ24Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetNQ24Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_NQ24, staticMetaObject.className(), parent)
    {
    }
};

class WidgetNQ24G2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetNQ24G2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_NQ24G2, staticMetaObject.className(), parent)
    {
    }
};

class WidgetKM87Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM87Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM87, staticMetaObject.className(), parent)
    {
    }
};

class WidgetKM89Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM89Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM89, staticMetaObject.className(), parent)
    {
    }
};

class WidgetKM65Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM65Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM65, staticMetaObject.className(), parent)
    {
    }
};

class WidgetKM63Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM63Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM63, staticMetaObject.className(), parent)
    {
    }
};

class WidgetKM60PTaskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM60PTaskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM60P, staticMetaObject.className(), parent)
    {
    }
};

class WidgetKM63RTaskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM63RTaskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM63R, staticMetaObject.className(), parent)
    {
    }
};

class WidgetKM63LTaskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM63LTaskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM63L, staticMetaObject.className(), parent)
    {
    }
};

class WidgetVX27Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX27Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX27, staticMetaObject.className(), parent)
    {
    }
};

class WidgetHZ40Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetHZ40Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_HZ40, staticMetaObject.className(), parent)
    {
    }
};

class WidgetHZ45Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetHZ45Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_HZ45, staticMetaObject.className(), parent)
    {
    }
};

class WidgetHZ40G2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetHZ40G2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_HZ40G2, staticMetaObject.className(), parent)
    {
    }
};
// The tab bar of a model value, or null (with a warning) for a value outside the table.
ModelTaskbar* createModelTaskbar(int type, QWidget* parent);
