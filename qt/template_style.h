#pragma once
// The look that the window templates were laid out for, on top of the
// toolkit's style: a drop-down list's arrow only as wide as a scroll bar, so
// that narrow lists keep room for their text, and a group box whose frame
// runs through the middle of its title instead of below it.

#include <QProxyStyle>

namespace tarvel {

class TemplateStyle : public QProxyStyle {
public:
    TemplateStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

} // namespace tarvel
