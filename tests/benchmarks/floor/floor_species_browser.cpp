#include "tests/benchmarks/floor/floor_species_browser.h"

#include "content/content_tables.h"
#include "content/embedded_media.h"
#include "content/media_catalogue.h"
#include "species/species_browser.h"
#include "species/species_page.h"
#include "tests/benchmarks/floor/floor_media.h"

#include <QImage>
#include <QPixmap>

namespace {

QRect LinePlace(int y) {
    return {SPECIES_BROWSER_X, y, SPECIES_LINE_WIDTH, SPECIES_LINE_HEIGHT};
}

} // namespace

FloorSpeciesBrowser::FloorSpeciesBrowser(PagePass pass)
    : PagingFloorScreen(pass, 1, SPECIES_COUNT, Ends::Wrap) {}

void FloorSpeciesBrowser::ShowPage() {
    BeginPage();
    const EmbeddedBlob& jpeg = *SpeciesPictureOf(item());
    const QPixmap picture =
        QPixmap::fromImage(QImage::fromData(jpeg.data, static_cast<int>(jpeg.size), "JPEG"));
    PagePicture(QPoint(SPECIES_BROWSER_X, SPECIES_BROWSER_PICTURE_Y), picture);
    const SpeciesRow& species = SpeciesTable[static_cast<std::size_t>(item())];
    PageLabel(LinePlace(SPECIES_NAME_LINE_Y), FloorText(species[FIELD_SPECIES_NAME]), Qt::AlignHCenter,
              Border::None);
    PageLabel(LinePlace(SPECIES_SIZE_LINE_Y), FloorText(SizeLineOf(item())), Qt::AlignHCenter, Border::None);
    PageLabel(LinePlace(SPECIES_PROTECTION_LINE_Y),
              FloorText(PROTECTION_LINE_PREFIX + species[FIELD_PROTECTION_TEXT]), Qt::AlignHCenter,
              Border::None);
    AddBottomRow(FloorText(PREVIOUS_PICTURE_BUTTON.text), FloorText(NEXT_PICTURE_BUTTON.text),
                 FloorText(LEAVE_TEXT));
}
