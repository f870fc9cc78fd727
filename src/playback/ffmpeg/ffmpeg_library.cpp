/*
 * Loads the three FFmpeg libraries at run time and fills one table of function pointers from them.
 * library() is the way in: its first call runs open_library, which opens each library by its
 * versioned name and binds its functions, stopping at the first library that fails. The result,
 * table or error, lives in a function static for the rest of the program, so a failed load is not
 * tried again.
 */
#include "playback/ffmpeg/ffmpeg_library.h"

extern "C" {
#include <libavcodec/version.h>
#include <libavformat/version.h>
#include <libavutil/version.h>
}

#include <string>

#include "base/shared_library.h"

namespace zyv::playback::ffmpeg {

namespace {

// The major versions the headers were written for: a library of another
// major version has another layout of the structures read here.
std::string soname(const char* library, int major) {
    // With major 7, "avutil" becomes "libavutil.so.7".
    return std::string("lib") + library + ".so." + std::to_string(major);
}

// The braces build the whole list first, so every bind has been tried before the loop looks for a
// failure; the first one in list order is answered. The table may then be half filled, and
// open_library drops it.
base::Result<> bind_avutil(const base::SharedLibrary& so, Library& t) {
    for (auto r :
         {so.bind("av_strerror", t.av_strerror),
          so.bind("av_log_set_callback", t.av_log_set_callback), so.bind("av_malloc", t.av_malloc),
          so.bind("av_free", t.av_free), so.bind("av_freep", t.av_freep),
          so.bind("av_rescale_q", t.av_rescale_q), so.bind("av_frame_alloc", t.av_frame_alloc),
          so.bind("av_frame_free", t.av_frame_free), so.bind("av_frame_unref", t.av_frame_unref)})
        if (!r) return r;
    return {};
}

// The names are plain strings matched by hand to the fields. A function added to Library needs a
// line in one of these bind functions too, or its pointer stays null and the first call through it
// crashes.
base::Result<> bind_avcodec(const base::SharedLibrary& so, Library& t) {
    for (auto r : {so.bind("av_packet_alloc", t.av_packet_alloc),
                   so.bind("av_packet_free", t.av_packet_free),
                   so.bind("av_packet_unref", t.av_packet_unref),
                   so.bind("av_packet_get_side_data", t.av_packet_get_side_data),
                   so.bind("avcodec_descriptor_get", t.avcodec_descriptor_get),
                   so.bind("avcodec_find_decoder", t.avcodec_find_decoder),
                   so.bind("avcodec_alloc_context3", t.avcodec_alloc_context3),
                   so.bind("avcodec_parameters_to_context", t.avcodec_parameters_to_context),
                   so.bind("avcodec_open2", t.avcodec_open2),
                   so.bind("avcodec_send_packet", t.avcodec_send_packet),
                   so.bind("avcodec_receive_frame", t.avcodec_receive_frame),
                   so.bind("avcodec_flush_buffers", t.avcodec_flush_buffers),
                   so.bind("avcodec_free_context", t.avcodec_free_context)})
        if (!r) return r;
    return {};
}

base::Result<> bind_avformat(const base::SharedLibrary& so, Library& t) {
    for (auto r :
         {so.bind("avio_alloc_context", t.avio_alloc_context),
          so.bind("avio_context_free", t.avio_context_free), so.bind("avio_feof", t.avio_feof),
          so.bind("avformat_alloc_context", t.avformat_alloc_context),
          so.bind("avformat_open_input", t.avformat_open_input),
          so.bind("avformat_find_stream_info", t.avformat_find_stream_info),
          so.bind("avformat_close_input", t.avformat_close_input),
          so.bind("av_find_input_format", t.av_find_input_format),
          so.bind("av_find_best_stream", t.av_find_best_stream),
          so.bind("av_read_frame", t.av_read_frame), so.bind("av_seek_frame", t.av_seek_frame)})
        if (!r) return r;
    return {};
}

// Works on a local table and hands it out only when all three libraries are bound, so callers
// never see a partly filled one. avutil comes first, as the other two are built on it.
base::Result<Library> open_library() {
    Library t;
    auto avutil = base::SharedLibrary::open(soname("avutil", LIBAVUTIL_VERSION_MAJOR));
    if (!avutil) return base::fail(avutil.error());
    if (auto r = bind_avutil(*avutil, t); !r) return base::fail(r.error());
    auto avcodec = base::SharedLibrary::open(soname("avcodec", LIBAVCODEC_VERSION_MAJOR));
    if (!avcodec) return base::fail(avcodec.error());
    if (auto r = bind_avcodec(*avcodec, t); !r) return base::fail(r.error());
    auto avformat = base::SharedLibrary::open(soname("avformat", LIBAVFORMAT_VERSION_MAJOR));
    if (!avformat) return base::fail(avformat.error());
    if (auto r = bind_avformat(*avformat, t); !r) return base::fail(r.error());
    return t;
}

}  // namespace

base::Result<const Library*> library() {
    // Opened once: a thread that asks while another opens waits for it.
    static const base::Result<Library> opened = open_library();
    if (!opened) return base::fail("FFmpeg cannot be loaded: " + opened.error().message);
    // Points into the static above, so the pointer stays good while the program runs and the
    // caller must not free it.
    return &*opened;
}

}  // namespace zyv::playback::ffmpeg
