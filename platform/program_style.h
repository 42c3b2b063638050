#pragma once

#include <QProxyStyle>

// The same look on every desktop, with drop-down lists that open below their box.
class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle();
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
