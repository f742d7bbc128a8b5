#include "dialog_builder.h"

#include "control_labels.h"
#include "dialog_units.h"
#include "icon_resource.h"
#include "template_style.h"
#include "window_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <vector>

namespace tarvel {

namespace {

// Size at which an icon control shows its icon, pixels.
constexpr int kIconSize = 32;

QLabel* MakeLabel(const ControlTemplate& control, QWidget* parent)
{
    auto* label = new QLabel(ResourceText(control.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap((control.style & kWordWrap) != 0);
    Qt::Alignment alignment = Qt::AlignTop | Qt::AlignLeft;
    if (control.style & kCenterVertical)
        alignment = Qt::AlignVCenter | Qt::AlignLeft;
    if (control.style & kCenterHorizontal)
        alignment = Qt::AlignTop | Qt::AlignHCenter;
    label->setAlignment(alignment);
    return label;
}

QWidget* MakeControl(const ControlTemplate& control, QWidget* parent)
{
    switch (control.kind) {
    case ControlKind::Edit:
        return new QLineEdit(ResourceText(control.text), parent);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(ResourceText(control.text), parent);
        // Only a template's default button reacts to Enter from elsewhere.
        button->setAutoDefault(false);
        button->setDefault((control.style & kDefaultButton) != 0);
        return button;
    }
    case ControlKind::Label:
        return MakeLabel(control, parent);
    case ControlKind::DropDownList: {
        auto* list = new QComboBox(parent);
        list->setEditable(false);
        return list;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(ResourceText(control.text), parent);
    case ControlKind::GroupBox:
        return new QGroupBox(ResourceText(control.text), parent);
    case ControlKind::Icon: {
        auto* label = new QLabel(parent);
        label->setPixmap(LoadIconResource(control.resource).pixmap(kIconSize, kIconSize));
        return label;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return list;
    }
    }
    return nullptr;
}

// Tab stops take the focus from Tab and clicks; the lists and radio buttons
// from clicks only; the rest never.
Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control)
{
    if (control.style & kTabStop)
        return Qt::StrongFocus;
    if (control.kind == ControlKind::DropDownList || control.kind == ControlKind::RadioButton)
        return Qt::ClickFocus;
    return Qt::NoFocus;
}

QRect GeometryOf(const ControlTemplate& control, QWidget* widget, const DialogBaseUnits& base)
{
    const QRect rect = MapDialogRect(QRect(control.x, control.y, control.cx, control.cy), base);
    if (control.kind == ControlKind::DropDownList) {
        // cy counts the opened list too; the closed list is as high as the toolkit draws it.
        return QRect(rect.topLeft(), QSize(rect.width(), std::min(rect.height(), widget->sizeHint().height())));
    }
    if (control.kind == ControlKind::Icon)
        return QRect(rect.topLeft(), QSize(kIconSize, kIconSize));
    return rect;
}

// The control as the template gives it, with its identifier and name, at its
// place.
QWidget* AddControl(QDialog& dialog, const ControlTemplate& control, const DialogBaseUnits& base)
{
    QWidget* widget = MakeControl(control, &dialog);
    widget->setProperty(kControlIdProperty, control.id);
    widget->setObjectName(ResourceText(control.name));
    widget->setFocusPolicy(FocusPolicyOf(control));
    widget->setGeometry(GeometryOf(control, widget, base));
    return widget;
}

Qt::WindowFlags WindowFlagsOf(std::uint32_t style)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & kWindowSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & kWindowMinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

} // namespace

QString ResourceText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::u16string_view Utf16View(const QString& text)
{
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

QFont DialogFont(const TemplateFont& templateFont)
{
    QFont font;
    font.setFamilies({ResourceText(templateFont.face), QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR")});
    font.setPointSize(templateFont.pointSize);
    font.setWeight(static_cast<QFont::Weight>(templateFont.weight));
    font.setStyle(QFont::StyleNormal);
    return font;
}

void BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate)
{
    dialog.setWindowTitle(ResourceText(dialogTemplate.caption));
    dialog.setWindowFlags(WindowFlagsOf(dialogTemplate.style));
    const QFont font = DialogFont(dialogTemplate.font);
    dialog.setFont(font);
    const DialogBaseUnits base = BaseUnitsOf(font);
    dialog.setFixedSize(MapDialogSize(QSize(dialogTemplate.cx, WindowHeightOf(dialogTemplate)), base));

    // A radio button with the group style opens a group; any other control
    // with it closes the open one.
    QButtonGroup* radioGroup = nullptr;
    std::vector<QWidget*> widgets; // in template order
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = AddControl(dialog, control, base);
        widgets.push_back(widget);
        if (control.kind == ControlKind::RadioButton) {
            if (!radioGroup || (control.style & kGroupStart))
                radioGroup = new QButtonGroup(&dialog);
            radioGroup->addButton(static_cast<QRadioButton*>(widget));
        } else if (control.style & kGroupStart) {
            radioGroup = nullptr;
        }
    }

    // The strip's buttons follow in creation and focus order, under the
    // template's area. A button is named without its mnemonic, which a
    // screen reader announces as the shortcut instead.
    if (const ControlStrip* strip = dialogTemplate.strip) {
        for (ControlTemplate control : strip->controls) {
            control.y += dialogTemplate.cy;
            const std::u16string name = WithoutMnemonic(Utf16Text(control.text));
            AddControl(dialog, control, base)->setAccessibleName(QString::fromStdU16String(name));
        }
    }

    // A field or list is named by the label on its row: its buddy, from which
    // the accessibility interface takes the name a screen reader speaks.
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        if (control.kind != ControlKind::Edit && control.kind != ControlKind::DropDownList)
            continue;
        if (const ControlTemplate* label = LabelOf(dialogTemplate, control))
            static_cast<QLabel*>(widgets[label - dialogTemplate.controls.data()])->setBuddy(widgets[i]);
    }
    // A list box is named by the label just before it, as Windows' screen
    // readers name it; a list view takes no name from a buddy.
    for (std::size_t i = 1; i < dialogTemplate.controls.size(); ++i) {
        const ControlTemplate& previous = dialogTemplate.controls[i - 1];
        if (dialogTemplate.controls[i].kind == ControlKind::ListBox && previous.kind == ControlKind::Label)
            widgets[i]->setAccessibleName(ResourceText(previous.text));
    }

    // Created after the controls, so that it outlives them when the dialog's
    // children are destroyed in creation order.
    auto* style = new TemplateStyle;
    style->setParent(&dialog);
    for (QWidget* widget : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QComboBox*>(widget) || qobject_cast<QGroupBox*>(widget))
            widget->setStyle(style);
    }
}

void FilterDialogEvents(QDialog& dialog, QObject& filter)
{
    dialog.installEventFilter(&filter);
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(&filter);
}

bool AddListEntries(QDialog& dialog, const DialogTemplate& dialogTemplate)
{
    for (const ListEntry& entry : dialogTemplate.listEntries) {
        auto* list = FindControl<QComboBox>(dialog, entry.controlId);
        if (!list)
            return false;
        list->addItem(ResourceText(entry.text));
    }
    return true;
}

QWidget* FindControl(const QWidget& dialog, int id)
{
    const auto children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        const QVariant value = child->property(kControlIdProperty);
        if (value.isValid() && value.toInt() == id)
            return child;
    }
    return nullptr;
}

} // namespace tarvel
