/*
 * Wraps the application's current style, changing the geometry of combo boxes and both the
 * geometry and the painting of group boxes; everything else passes through to the wrapped style.
 * Group box painting takes its rectangles from subControlRect, so the drawn frame and title stay
 * where the style reports them to be.
 */
#include "template_style.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace tarvel {

namespace {

// Blank between a group box's title and the frame line on either side.
constexpr int kTitleGap = 2;
// Indent of a group box's title from the frame's left edge.
constexpr int kTitleIndent = 6;

} // namespace

// A proxy style takes ownership of its base, so it gets a new instance created by name rather than
// the style object the application already owns.
TemplateStyle::TemplateStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QRect TemplateStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                    const QWidget* widget) const
{
    if (control == CC_ComboBox && (subControl == SC_ComboBoxArrow || subControl == SC_ComboBoxEditField)) {
        const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
        // The arrow is at most as wide as a scroll bar and keeps its right edge: one spanning 80
        // to 99 with a limit of 16 starts at 99 - 16 + 1 = 84.
        const int width = std::min(arrow.width(), pixelMetric(PM_ScrollBarExtent, option, widget));
        const QRect narrow(arrow.right() - width + 1, arrow.top(), width, arrow.height());
        if (subControl == SC_ComboBoxArrow)
            return narrow;
        QRect field = QProxyStyle::subControlRect(control, option, SC_ComboBoxEditField, widget);
        field.setLeft(std::min(field.left(), 2));
        // The field ends where the narrowed arrow begins, at 83 in that example, so the width
        // gained goes to the text.
        field.setRight(narrow.left() - 1);
        return field;
    }
    if (control == CC_GroupBox) {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (box && (subControl == SC_GroupBoxLabel || subControl == SC_GroupBoxFrame)) {
            const QFontMetrics metrics = box->fontMetrics;
            if (subControl == SC_GroupBoxLabel) {
                // The gap counts once on each side: a title 50 pixels wide gets a label of 54.
                const int width = metrics.horizontalAdvance(box->text) + 2 * kTitleGap;
                return QRect(box->rect.left() + kTitleIndent, box->rect.top(), width, metrics.height());
            }
            // Lowering the top by half the text height runs the line through the middle of the
            // title: 8 pixels down for a height of 16.
            return box->rect.adjusted(0, metrics.height() / 2, 0, 0);
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void TemplateStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Also covers a group box whose option is of another type, since the code below reads the
    // option's text and palette.
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // An etched line: styles' own group box frames keep room for a title above them.
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    qDrawShadeRect(painter, frame, box->palette, true, 1, 0);

    // The title interrupts the frame line.
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    // Must come after the frame and before the text: it wipes the line behind the title with the
    // window's background.
    painter->fillRect(label, box->palette.window());
    drawItemText(painter, label, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                 box->state & State_Enabled, box->text, QPalette::WindowText);
}

} // namespace tarvel
