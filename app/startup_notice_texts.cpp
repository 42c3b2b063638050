#include "app/startup_notice_texts.h"

const std::array<std::string_view, FREEWARE_NOTICE_PIECE_COUNT> FREEWARE_NOTICE_PIECES = {
    "Kellvarn Trainer, Ausgabe für Nordrhein-Westfalen\r",
    "Dieses Programm ist Freeware und kostet nichts.\r",
    "Es darf nur unverändert und vollständig weitergegeben werden.\r\r",
};

// The publisher and its address are invented.
const std::string_view PUBLISHER_NOTICE_TEXT =
    "Herausgeber:\rKellvarn Lernmedien GmbH\rMusterstraße 12\r12345 Musterstadt";

const std::array<std::string_view, TERMS_OF_USE_PIECE_COUNT> TERMS_OF_USE_PIECES = {
    "Freeware-Lizenzvertrag: DIESE NUTZUNGSBEDINGUNGEN SIND EIN RECHTLICH BINDENDER VERTRAG ZWISCHEN "
    "IHNEN UND DER KELLVARN LERNMEDIEN GMBH ALS HERAUSGEBERIN DIESER SOFTWARE. ",
    "Bitte LESEN SIE DIESE BEDINGUNGEN GRÜNDLICH UND VOLLSTÄNDIG, BEVOR SIE DIE SOFTWARE BENUTZEN. ",
    "Wer die Software verwendet, ERKLÄRT DAMIT SEIN EINVERSTÄNDNIS MIT DIESEN BEDINGUNGEN. ",
    "Wer ihnen nicht zustimmt, DARF DIE SOFTWARE WEDER INSTALLIEREN NOCH IN IRGENDEINER WEISE NUTZEN.\r",
    "Sie dürfen die Software nur unverändert weitergeben; kein Teil davon darf abgeändert oder in seine "
    "Bestandteile zerlegt werden.\r",
    "Über das oben Gesagte hinaus wird die Software ohne jede ausdrückliche oder stillschweigende "
    "Gewährleistung überlassen.\r",
    "Es wird nicht zugesagt, dass die Software Ihren Anforderungen entspricht oder ohne Unterbrechung und "
    "ohne Fehler arbeitet.\r",
    "Nach dem heutigen Stand der Technik lässt sich Software dieser Art nicht so herstellen, dass sie "
    "völlig fehlerfrei ist.\r",
    "Die in der Software genannten Marken- und Produktnamen können eingetragene Warenzeichen ihrer "
    "jeweiligen Inhaber sein.\r",
    "Obwohl der Entwickler die Software sorgfältig geprüft hat, kann es auf Ihrem Computer zu "
    "Fehlfunktionen kommen.\r",
    "Für Schäden aus solchen Fehlfunktionen ist die Haftung ausgeschlossen, soweit das Gesetz dies "
    "zulässt, nicht aber bei Vorsatz, grober Fahrlässigkeit oder der Verletzung von Leben, Körper oder "
    "Gesundheit.\r",
    "Das Programm darf nicht verändert werden, und keiner seiner Teile darf für andere Zwecke verwendet "
    "werden.\r",
    "Wenn Sie mit diesen Bedingungen einverstanden sind, bestätigen Sie das bitte mit der Schaltfläche "
    "„Ja“.\r",
    "Sind Sie mit den Bedingungen nicht einverstanden, dann wählen Sie bitte die Schaltfläche „Nein“.\r",
};

const std::array<std::string_view, LINK_DISCLAIMER_PIECE_COUNT> LINK_DISCLAIMER_PIECES = {
    "Das Landgericht Hamburg hat in seinem Urteil vom 12. Mai 1998 (Aktenzeichen 312 O 85/98) befunden,\r",
    "dass derjenige, der auf seinen Seiten einen Verweis zu einem fremden Angebot setzt, für dessen Inhalt\r",
    "unter Umständen mit einstehen muss, wenn er sich nicht ausdrücklich von diesem Inhalt abgrenzt.\r",
    "Auch diese Software führt mit Verweisen und Werbebannern zu Internetseiten anderer Anbieter.\r",
    "Im Namen der Kellvarn Lernmedien GmbH wird dazu Folgendes klargestellt:\r",
    "Die Herausgeberin bestimmt weder, wie die verlinkten Seiten gestaltet sind, noch, was auf ihnen "
    "steht.\r",
    "Sie macht sich die Inhalte dieser fremden Seiten nicht zu eigen und rückt ausdrücklich von ihnen ab,\r",
    "und zwar von sämtlichen Inhalten, auch von solchen, die erst nach dem Erscheinen dieser Software\r",
    "dort veröffentlicht oder später verändert worden sind.\r",
    "Das gilt für jeden Verweis, den die Software enthält, ebenso wie für jede Seite, zu der eines der\r",
    "Werbebanner innerhalb des Programms hinführt.",
};

const std::string_view FREEWARE_NOTICE_CAPTION = "Freewareinformation";
const std::string_view TERMS_OF_USE_CAPTION =
    "Wichtige rechtliche Hinweise: Bitte lesen Sie alles gründlich!";
const std::string_view LINK_DISCLAIMER_CAPTION = "Links zu anderen Internetseiten";
