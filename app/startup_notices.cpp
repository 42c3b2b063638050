#include "app/startup_notices.h"

#include "app/startup_notice_texts.h"
#include "platform/message_boxes.h"

#include <span>
#include <string_view>

std::string PublisherNotice;
std::string TermsOfUse;
std::string LinkDisclaimer;

namespace {

std::string Join(std::span<const std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

} // namespace

std::string JoinFreewareNotice() {
    return Join(FREEWARE_NOTICE_PIECES);
}

void MakePublisherNotice() {
    PublisherNotice = PUBLISHER_NOTICE_TEXT;
}

void BuildLegalTexts() {
    TermsOfUse = Join(TERMS_OF_USE_PIECES);
    LinkDisclaimer = Join(LINK_DISCLAIMER_PIECES);
}

bool ShowLegalNotice(const std::string& freewareNotice) {
    ShowMessageBoxOk(std::string(FREEWARE_NOTICE_CAPTION), freewareNotice + PublisherNotice);
    BuildLegalTexts();
    if (ShowMessageBox(std::string(TERMS_OF_USE_CAPTION), TermsOfUse, MessageBoxButtons::YesNo) ==
        MESSAGE_BOX_NO) {
        return false;
    }
    ShowMessageBoxOk(std::string(LINK_DISCLAIMER_CAPTION), LinkDisclaimer);
    return true;
}
