#include "platform/program_style.h"

#include <QStyleFactory>

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::polish(QPalette& palette) {
    palette = baseStyle()->standardPalette();
    // Marked as the style's, not as set by the program, so that widgets share it unchanged.
    palette.setResolveMask(0);
}
