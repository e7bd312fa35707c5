/*
 * Gives every model value a concrete tab-bar class that can be built from a class name held as
 * data. The constructor hands the model type and the class name down to ModelTaskbar, and the
 * macro after the class files a creator function in TaskbarRegistry. createModelTaskbar goes the
 * other way: from the value to its model row, from the row's taskbarClass() to the creator, and
 * from there to a new widget. The class name is therefore a key shared by the registry, the model
 * table and the text catalogue, and renaming a class means changing all of them.
 */
#pragma once

#include "shell/ModelTaskbar.h"

// The members of the tab-bar family, one per model. Each only names itself (its class
// name is the context of its texts) and its model, and registers itself; ModelTaskbar does
// the rest.

class WidgetVX48Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // Q_OBJECT gives the class its own staticMetaObject; without it the name would resolve to the
    // base's and yield "ModelTaskbar" as the text context. Being static, it can be read here,
    // before the base is constructed.
    explicit WidgetVX48Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX48, staticMetaObject.className(), parent)
    {
    }
};
// Must follow the complete class, since createTaskbar instantiates it with new. The model row has
// to name exactly this class, or createModelTaskbar warns and returns null.
ORDWELL_REGISTER_TASKBAR(WidgetVX48Taskbar)

class WidgetVX18Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // A non-null parent owns the bar in the usual Qt way and deletes it with itself; with the null
    // default the caller has to delete it.
    explicit WidgetVX18Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX18, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX18Taskbar)

class WidgetVX16DUO1Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX16DUO1Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX16DUO1, staticMetaObject.className(), parent)
    {
    }
};
// The creator calls new Bar(parent) from outside the class, so the constructor must stay public
// and accept a QWidget pointer.
ORDWELL_REGISTER_TASKBAR(WidgetVX16DUO1Taskbar)

class WidgetVX16DUO2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // Shows the same vx16d pictures as WidgetVX16DUO1Taskbar, yet has its own text context, so the
    // two can be worded differently.
    explicit WidgetVX16DUO2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX16DUO2, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX16DUO2Taskbar)

class WidgetVX48G2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // This class name equals ModelTaskbar::kFamilyContext, the context other members fall back to.
    // Renaming the class without that constant would cut the whole family off from its shared
    // texts.
    explicit WidgetVX48G2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX48G2, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX48G2Taskbar)

class WidgetVX19Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX19Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX19, staticMetaObject.className(), parent)
    {
    }
};
// The registry stores a plain function pointer returning ModelTaskbar*, so callers never need the
// concrete type.
ORDWELL_REGISTER_TASKBAR(WidgetVX19Taskbar)

class WidgetVX17Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // Like VX48G2 and VX19, this type has an svg as its normal picture and 13 px text.
    explicit WidgetVX17Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX17, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX17Taskbar)

class WidgetVX83Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX83Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX83, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX83Taskbar)

class WidgetVX83V2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // Uses the vx83 pictures of WidgetVX83Taskbar; type and text context are its own.
    explicit WidgetVX83V2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX83V2, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX83V2Taskbar)

class WidgetVX85Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX85Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX85, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX85Taskbar)

class WidgetVX64PROTaskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // Shares the vx64 pictures with WidgetVX64Taskbar. The capitals of PRO are part of the class
    // name and must be kept wherever it is written as text.
    explicit WidgetVX64PROTaskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX64PRO, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX64PROTaskbar)

class WidgetVX64Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX64Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX64, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX64Taskbar)

class WidgetVX29Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX29Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX29, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX29Taskbar)

class WidgetVX48ProTaskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // Spelled "Pro" here, unlike "PRO" in the VX64 class; the model row has to follow this
    // spelling.
    explicit WidgetVX48ProTaskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX48Pro, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX48ProTaskbar)

class WidgetVX62Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // The normal picture of this type is itself a "select" drawing, ic_vx62_select_n.png; hover
    // and checked share ic_vx62_select_m.png.
    explicit WidgetVX62Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX62, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX62Taskbar)

class WidgetVX62G2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX62G2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX62G2, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX62G2Taskbar)

class WidgetVX46G2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetVX46G2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX46G2, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX46G2Taskbar)

class WidgetVX92Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // This type has no disabled picture, and its 68 px top padding is the largest in the family.
    explicit WidgetVX92Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX92, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX92Taskbar)

class WidgetNQ24Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetNQ24Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_NQ24, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetNQ24Taskbar)

class WidgetNQ24G2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // Hover and checked both use ic_nq24g2.png, a name without a state suffix.
    explicit WidgetNQ24G2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_NQ24G2, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetNQ24G2Taskbar)

class WidgetKM87Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM87Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM87, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetKM87Taskbar)

class WidgetKM89Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // The hover and checked picture names of this type contain a blank before ".png".
    explicit WidgetKM89Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM89, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetKM89Taskbar)

class WidgetKM65Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM65Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM65, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetKM65Taskbar)

class WidgetKM63Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM63Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM63, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetKM63Taskbar)

class WidgetKM60PTaskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM60PTaskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM60P, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetKM60PTaskbar)

class WidgetKM63RTaskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // Draws its tab with the KM63D pictures, as WidgetKM63LTaskbar does; the type passed here
    // still keeps the two models apart.
    explicit WidgetKM63RTaskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM63R, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetKM63RTaskbar)

class WidgetKM63LTaskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetKM63LTaskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_KM63L, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetKM63LTaskbar)

class WidgetVX27Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // Borrows the nq24 pictures, so a change to those drawings shows on this model as well.
    explicit WidgetVX27Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_VX27, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetVX27Taskbar)

class WidgetHZ40Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    // The three HZ types place their label at 58 px instead of the usual 50.
    explicit WidgetHZ40Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_HZ40, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetHZ40Taskbar)

class WidgetHZ45Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetHZ45Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_HZ45, staticMetaObject.className(), parent)
    {
    }
};
ORDWELL_REGISTER_TASKBAR(WidgetHZ45Taskbar)

class WidgetHZ40G2Taskbar : public ModelTaskbar {
    Q_OBJECT

public:
    explicit WidgetHZ40G2Taskbar(QWidget* parent = nullptr)
        : ModelTaskbar(TORV_DEVICE_HZ40G2, staticMetaObject.className(), parent)
    {
    }
};
// A further model needs the same three parts: a class with its type, this registration, and a
// model row whose taskbarClass() gives the class name.
ORDWELL_REGISTER_TASKBAR(WidgetHZ40G2Taskbar)

// The tab bar of a model value, or null (with a warning) for a value outside the table.
ModelTaskbar* createModelTaskbar(int type, QWidget* parent);
