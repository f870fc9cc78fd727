/*
 * Builds one search text; the trim also drops the joining blank when either side is empty.
 */
#include "net/providers/album_term.h"

#include "i18n/text_util.h"

namespace zyv::net {

std::string album_search_term(const TrackQuery& query) {
    const std::string joined =
        query.artist + ' ' + (query.album.empty() ? query.title : query.album);
    return std::string(i18n::text::trim(joined));
}

}  // namespace zyv::net
