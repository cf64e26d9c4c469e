// The compatibility page reader: any page either rates items or stops at a
// percentage that is not a whole number; it never changes an item's
// target or name, and applying the same page twice gives the same list.
#include "catalogue/GameItem.h"
#include "platform/AppError.h"
#include "update/CompatibilityPage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView page(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList before { Catalogue::GameItemText("Monkey Island", "monkey"),
        Catalogue::GameItemText("Beneath A Steel Sky", "sky"), Catalogue::GameItemText("Caf\u00e9", "caf\u00e9") };
    QStringList once = before;
    QStringList twice = before;
    bool failed = false;
    try {
        CompatibilityPage::ApplyPage(once, page);
    } catch (const AppError &) {
        failed = true;
    }
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (Catalogue::GameItemTarget(once[i]) != Catalogue::GameItemTarget(before[i])
            || Catalogue::GameItemVisibleText(once[i]) != Catalogue::GameItemVisibleText(before[i]))
            std::abort();
    }
    if (!failed) {
        CompatibilityPage::ApplyPage(twice, page);
        CompatibilityPage::ApplyPage(twice, page);
        if (twice != once)
            std::abort();
    }
    return 0;
}
