/*
 * Keeps a font family in trimmed form and signals only when the trimmed text differs.
 */
#include "panel_kit/theme/font_scope_item.h"

namespace zyv::panel_kit {

void FontScopeItem::setFamily(const QString& family) {
    const QString trimmed = family.trimmed();
    if (trimmed == family_) return;
    family_ = trimmed;
    Q_EMIT familyChanged();
}

// An unset font and an all-blank one both come out empty.
QString font_family_of(const std::optional<std::string>& font) {
    return font ? QString::fromStdString(*font).trimmed() : QString();
}

}  // namespace zyv::panel_kit
