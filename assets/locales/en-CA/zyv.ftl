### Source locale of zyv (en-CA). Every key is defined here first; the other
### locales match it one for one, in the same order.

## about-

about-check-failed = Couldn't reach GitHub
about-check-for-updates = Check for Updates
about-checking = Checking...
about-download = Download
about-downloading = Downloading... { $percent }%
about-get-it = Get It
about-license-lead = Licence:
about-notice-lead = Third-party notices:
about-release-notes = Release Notes
about-restart-now = Restart Now
about-up-to-date = You're on the latest version
about-update-failed = The update failed: { $error }
about-version = Version { $version }
about-version-available = Version { $version } is available
about-version-ready = Version { $version } is ready
about-window-title = zyv - About
about-copyright = Copyright

## ago-

ago-just-now = just now
ago-minutes = { $count }m ago
ago-hours = { $count }h ago
ago-days = { $count }d ago
ago-weeks = { $count }w ago
ago-years = { $count }y ago

## align-

align-row = Alignment
    .description = Where the content goes when the panel has room to spare

## arrange-

arrange-shown = Shown
    .description = The chips placed, in the order they show
arrange-hidden = Hidden
    .description = The chips not placed; drag one up to show it
arrange-add-row = Add Row

## art-

art-always = Keep the covers pushed back even when nothing plays; only a hovered cover shows in full
art-convert = Convert...
    .description = Convert the chosen tracks to another format
art-covers-section = Covers
art-desaturate = Drain every cover but the playing album's to grayscale; hovering brings a cover's color back
art-dim-while-playing = Fade every cover but the playing album's; hovering lights a cover back up
art-disc-style = Disc Style
art-edit-tags = Edit Tags...
    .description = Open the tag editor on the chosen tracks
art-fill-panel = Fill Panel
art-follow-description = Scroll to the playing album whenever the track changes
art-glow = Glow
art-label-position = Label Position
art-letter-rail = Letter Rail
art-layout-section = Layout
art-perspective = Perspective
art-recede = Recede
art-spacing = Spacing
art-stride = Stride
art-visible = Visible Covers
art-tilt = Tilt
art-reflections = Reflections
art-resume-description = Slide back to the playing album after you stop browsing
art-shadows = Shadows
art-smooth-description = Glide to the album instead of jumping
art-title = Album Carousel
art-vertical-layout = Vertical Layout
art-preset-gallery = Gallery
art-preset-spotlight = Spotlight
art-preset-browse = Browse
art-preset-jukebox = Jukebox

## artist-

artist-grid-clear-picked = Clear Picked Artists
    .description = Clear the artists picked in this grid
artist-grid-desaturate = Desaturate While Playing
    .description = Drain every tile but the playing artist's to grayscale; hovering brings a tile's color back
artist-grid-dim-while-playing = Dim While Playing
    .description = Fade every tile but the playing artist's; hovering lights a tile back up
artist-grid-follow-description = Scroll to the playing artist whenever the track changes
artist-grid-group-mode = One Tile Per
    .description = The credited album artist keeps a record's guests on the act that released it; the track artist splits every feature onto a tile of its own
artist-grid-pick-filters = Pick Filters the Library
    .description = Clicking an artist narrows every panel following the shared search to them; off leaves the click as a plain selection
artist-grid-play-artists = Play { $count } Artists
artist-grid-portraits = Artist Portraits
    .description = Show each artist's own picture, looked up once per name and kept on disk; off shows the first album's cover
artist-grid-resume-description = Slide back to the playing artist after you stop browsing
artist-grid-section-grouping = Grouping
    .description = How artists are grouped into tiles
artist-grid-show-names = Show Names
    .description = Print the artist under every tile instead of only on hover
artist-grid-smooth-description = Glide to the artist instead of jumping
artist-grid-tally =
    { $albums ->
        [one] { $albums } album, { $tracks } track(s)
       *[other] { $albums } albums, { $tracks } track(s)
    }
artist-grid-track-artist = Track Artist
    .description = One tile for every track artist
artist-grid-preset-spotlight = Spotlight
artist-grid-preset-compact = Compact
artist-grid-preset-browse = Browse
artist-grid-preset-shelf = Shelf
artist-grid-preset-portraits = Portraits

## autoeq-

autoeq-window-title = AutoEq
autoeq-placeholder = Search headphone or IEM (e.g. HD 600, AirPods, Zero)...
autoeq-search = Search AutoEq
autoeq-searching = Searching...
autoeq-loading = Loading AutoEq database...
autoeq-none = No headphone profiles match "{ $text }"
autoeq-failed = AutoEq error: { $reason }
autoeq-apply = Apply
autoeq-applied = Applied
autoeq-import-file = Import preset file
autoeq-save = Save
autoeq-saved = Saved
    .description = This profile is saved on this computer
autoeq-saved-info = Saved as "{ $name }"
autoeq-save-failed = Could not write the preset file
autoeq-applied-info = Applied: { $name } ({ $source })
autoeq-applied-info-preamp = Applied: { $name } ({ $source }), preamp { $db } dB
autoeq-imported-info = Imported: { $name }
autoeq-imported-info-preamp = Imported: { $name }, preamp { $db } dB
autoeq-read-failed = Could not open the file: { $reason }
autoeq-parse-failed = Could not read the profile: { $reason }
autoeq-import-untitled = Custom

## bake-

bake-window-title = zyv - Embed Stored Metadata
bake-title = Embed Stored Metadata
bake-intro = Writes stored metadata into the files themselves, so another player reads it too. Nothing is recalculated.
bake-formats = MP3 and FLAC only; other formats and CUE tracks are skipped
bake-source-lyrics = Lyrics
bake-source-gain = ReplayGain
bake-source-acoustic = Acoustic descriptions
bake-detail-nothing = nothing stored to embed
bake-detail-only-skipped = nothing to write, { $skipped } skipped
bake-detail-writes =
    { $count ->
            [one] { $count } file to write
           *[other] { $count } files to write
        }
bake-detail-writes-skipped =
    { $count ->
            [one] { $count } file to write, { $skipped } skipped
           *[other] { $count } files to write, { $skipped } skipped
        }
bake-error-read = The library couldn't be read: { $error }
bake-survey-counting = Looking through the library...
bake-survey-progress = Reading tags, { $done } of { $total }
bake-nothing-to-embed = Nothing to embed: the files already have everything zyv has stored
bake-rewrites =
    { $count ->
        [one] { $count } file will be rewritten
       *[other] { $count } files will be rewritten
    }
bake-hint-before = Press
bake-hint-key = Enter
bake-hint-after = to embed
bake-embed = Embed
bake-cancel = Cancel
bake-summary-files =
    { $count ->
        [one] { $count } file
       *[other] { $count } files
    }
bake-summary-updated = { $files } updated
bake-summary-stopped = Stopped after { $files } updated
bake-summary-skipped = , { $count } skipped
bake-summary-failed = , { $count } failed

## biography-

biography-active-between = Active { $from }–{ $to }
biography-active-since = Active since { $from }
biography-background = Background
    .description = The artist fanart behind the text, dimmed and fading out toward the bottom
biography-background-opacity = Background Opacity
    .description = How strongly the fanart shows through behind the text
biography-cycle = Cycle Header Images
    .description = Rotate through the artist's banner and fanart in the header with a crossfade, and step through them by hand with the arrows that show on hover
biography-cycle-interval = Cycle Interval
    .description = How long each header image stays before the next fades in
biography-fill-width = Fill Width
    .description = Let a tall header span the full width instead of staying capped and centered
biography-flag = Country Flag
    .description = Show the country as its flag instead of its two-letter code
biography-from-lastfm = From Last.fm
biography-header-banner = Banner Strip
    .description = The wide logo strip TheAudioDB keeps for the artist, in the header
biography-header-blur = Fit with Blurred Fill
    .description = With the proportions off, fit the whole image into the band over a blurred wash of itself instead of cropping it
biography-header-fanart = Fanart
    .description = The artist's 16:9 fanarts from TheAudioDB, in the header
biography-header-height = Header Height
    .description = The header band's height in px, and the cap on one kept at its own proportions
biography-header-image = Header Image
    .description = The wide artist banner across the top, or the portrait when there is no banner
biography-header-overlay = Title on Header
    .description = Lay the name, origin, and years over the bottom of the header image instead of below it
biography-keep-aspect = Keep Aspect Ratio
    .description = Show the header at its own proportions instead of cropping it to fill a band
biography-listeners-count = { $count } listeners
biography-load-failed = Couldn't load { $name }: { $reason }
biography-looking-up = Looking up { $name }
biography-name-source = Name From
    .description = Which tag names the artist: the track's own artist, or the album artist for a compilation or a guest-heavy record
biography-no-artist-tag = No artist tag
    .description = Shown when the playing track has no artist tag
biography-no-text = No biography yet
biography-not-found = Nothing found for { $name }
biography-plays-count = { $count } plays
biography-profile = Origin and Years
    .description = The country code and the years active, from TheAudioDB
biography-refresh = Refresh Biography
biography-seconds = { $count } s
biography-similar-artists = Similar Artists
    .description = Related artists by listening data, as chips: a click turns the sheet to one, and a search glyph on the ones the library holds picks them on the search
biography-similar-heading = Similar
biography-stats = Stats
    .description = Listeners and plays on Last.fm, under the name
biography-tags = Tags
    .description = The genre tags as a chip row
biography-title = Biography
biography-top-tracks = Top Tracks
    .description = The most played tracks on Last.fm, with a click playing any the library has and the plus queuing it
biography-top-tracks-count = Track Count
    .description = How many of the top tracks to list
biography-top-tracks-heading = Top tracks
biography-preset-reader = Reader
biography-preset-poster = Poster
biography-preset-discover = Discover
biography-preset-compact = Compact

## bookmark-

bookmark-new-title = New Bookmark
bookmark-edit-title = Edit Bookmark
bookmark-window-title = zyv - { $verb }
bookmark-name = Name
bookmark-name-placeholder = Optional, the time stands in for a blank name
bookmark-position = At { $time }
bookmark-color = Color
    .description = The colour of the bookmark's mark on the seek bar
bookmark-color-accent = Theme accent
bookmark-color-custom = Custom...
bookmark-color-red = Red
bookmark-color-orange = Orange
bookmark-color-yellow = Yellow
bookmark-color-green = Green
bookmark-color-teal = Teal
bookmark-color-blue = Blue
bookmark-color-purple = Purple
bookmark-color-pink = Pink
bookmark-save = Save
bookmark-hint-before = Press
bookmark-hint-key = Enter
bookmark-hint-after = to save
bookmark-menu-play = Play from Here
    .description = Play the track from this bookmark
bookmark-menu-rename = Rename...
bookmark-menu-color = Color
bookmark-menu-move = Move to Playhead
bookmark-menu-remove = Remove
bookmark-menu-remove-many = Remove { $count } Bookmarks

## bookmarks-

bookmarks-title = Bookmarks
bookmarks-empty = No bookmarks yet. Press M while a track plays to drop one, or Shift+M to name it.

## button-

button-state-playback = Playback
button-state-playback-playing = Playing
button-state-playback-paused = Paused
button-state-repeat = Repeat
button-state-repeat-off = Off
button-state-repeat-all = Queue
button-state-repeat-one = Track
button-state-shuffle = Shuffle Order
button-state-shuffle-random = Random
button-state-shuffle-similar = Similar
button-state-shuffling = Shuffle
button-state-shuffling-on = On
button-state-shuffling-off = Off
button-state-mute = Mute
button-state-mute-muted = Muted
button-state-mute-unmuted = Unmuted
button-state-stop-after = Stop After Track
button-state-stop-after-armed = Armed
button-state-stop-after-off = Off
button-state-ab-repeat = A-B Repeat
button-state-ab-repeat-off = No Marks
button-state-ab-repeat-a-set = A Marked
button-state-ab-repeat-looping = Repeating
button-state-continuation = Keep Playing
button-state-continuation-off = Off
button-state-continuation-continue = Down the List
button-state-continuation-weighted = Never Played First
button-state-stop = Stop
button-state-stop-active = Something Loaded
button-state-stop-idle = Nothing Loaded
button-state-crossfade = Crossfade
button-state-crossfade-off = Off
button-state-crossfade-on = On
button-state-crossfade-albums = Crossfade Within Albums
button-state-crossfade-albums-off = Off
button-state-crossfade-albums-on = On
button-state-sleep = Sleep Timer
button-state-sleep-armed = Armed
button-state-sleep-off = Off
button-state-eq = Equalizer
button-state-eq-on = On
button-state-eq-off = Off
button-state-exclusive-output = Exclusive Output
button-state-exclusive-output-on = On
button-state-exclusive-output-off = Off
button-state-replaygain = ReplayGain
button-state-replaygain-off = Off
button-state-replaygain-track = Track
button-state-replaygain-album = Album
button-state-theme = Theme
button-state-theme-dark = Dark
button-state-theme-light = Light
button-state-design-mode = Design Mode
button-state-design-mode-on = On
button-state-design-mode-off = Off
button-state-resize-lock = Panel Resize Lock
button-state-resize-lock-locked = Locked
button-state-resize-lock-unlocked = Unlocked
button-state-menubar = Menubar
button-state-menubar-shown = Shown
button-state-menubar-hidden = Hidden
button-state-decorations = OS Decorations
button-state-decorations-on = On
button-state-decorations-off = Off
button-state-art-theming = Song Theming
button-state-art-theming-on = On
button-state-art-theming-off = Off
button-state-quit-to-tray = Remain in Tray
button-state-quit-to-tray-on = On
button-state-quit-to-tray-off = Off
button-state-seams = Panel Seams
button-state-seams-on = On
button-state-seams-off = Off
button-state-readings = Reading Names
button-state-readings-on = On
button-state-readings-off = Off
button-state-scrobbling = Scrobbling
button-state-scrobbling-on = On
button-state-scrobbling-off = Off
button-state-discord = Discord Presence
button-state-discord-on = On
button-state-discord-off = Off
button-state-broadcast = Icecast Stream
button-state-broadcast-on = On
button-state-broadcast-off = Off
button-state-capture = Song Capture
button-state-capture-on = On
button-state-capture-off = Off
button-state-favourite = Favourite
button-state-favourite-on = Favourite
button-state-favourite-half = Favourite on One Side
button-state-favourite-off = Not Favourite
button-state-favourite-none = Nothing to Mark
button-state-mini = Mini Layout
button-state-mini-mini = Mini
button-state-mini-primary = Primary
button-state-watch-folders = Watch Folders
button-state-watch-folders-on = On
button-state-watch-folders-off = Off
button-state-post-shader = Overlay Shader
button-state-post-shader-on = On
button-state-post-shader-off = Off
button-state-backdrop-shader = Backdrop Shader
button-state-backdrop-shader-on = On
button-state-backdrop-shader-off = Off
button-state-backdrop-all-windows = Backdrop in All Windows
button-state-backdrop-all-windows-on = On
button-state-backdrop-all-windows-off = Off
button-state-milkdrop-backdrop = Milkdrop Backdrop
button-state-milkdrop-backdrop-on = On
button-state-milkdrop-backdrop-off = Off
button-state-milkdrop-hard-cuts = Milkdrop Hard Cuts
button-state-milkdrop-hard-cuts-on = On
button-state-milkdrop-hard-cuts-off = Off
button-state-milkdrop-lock = Milkdrop Preset Lock
button-state-milkdrop-lock-locked = Locked
button-state-milkdrop-lock-unlocked = Unlocked
button-editor-section-buttons = Buttons
button-editor-section-layout = Layout
    .description = The buttons on the strip, in order. Every button starts in the tray below, and dragging one back down takes it off the strip without deleting it.
button-editor-add = Add Button
button-editor-empty = No buttons yet. Add one and pick what it does.
button-editor-unnamed = No command
button-editor-action = Command
    .description = What a click on this button does.
button-editor-action-none = Choose a command
button-editor-action-search = Search commands
button-editor-action-empty = No matches
button-editor-state = Follows
    .description = The player state this button's icon, color and tooltip track.
button-editor-state-none = Nothing
button-editor-case-always = Always
button-editor-preview = Preview
button-editor-icon = Icon
button-editor-icon-none = None
button-editor-icon-search = Search icons
button-editor-color = Color
button-editor-tip = Tooltip
button-editor-tip-placeholder = What the hover says

## choice-

choice-both = Both
choice-dim = Dim
choice-hide = Hide

## columns-

columns-album-artist-sort = Album artist sort
columns-album-sort = Album sort
columns-artist-sort = Artist sort
columns-bits = Bits
columns-bpm = BPM
columns-codec = Codec
columns-cover = Cover
columns-fav = Fav
columns-gain = Gain
columns-kbps = Kbps
columns-khz = kHz
columns-name = Name
columns-number = Number
columns-scanned = Scanned
columns-similar = Similar
columns-source = Source
columns-title-sort = Title sort

## composite-

composite-add-panel = Add Panel
composite-host-settings = { $host } Settings
composite-move-left = Move Left
composite-move-right = Move Right
composite-remove = Remove
composite-replace = Replace

## console-

console-clear = Clear
console-copy = Copy
console-empty-filtered = Nothing at these levels
console-empty-none = Nothing logged yet
console-filter-error = Error
console-filter-info = Info
console-filter-warn = Warn
console-follow = Follow
console-line-count =
    { $count ->
        [one] { $count } line
       *[other] { $count } lines
    }
console-open-button = Open Console
console-reveal = Reveal
console-window-title = zyv - Console

## content-

content-filter = Filter
content-no-track = No track
content-total-genres = Genres
content-total-time = Total Time

## convert-

convert-arg-names-file = "{ $token }" names a file; the destination comes from the folder and the pattern
convert-section-output = Output
convert-section-preview = Preview
convert-arg-not-flag-or-value = "{ $token }" isn't a flag or a value for one
convert-check-wrote-nothing = ffmpeg exited clean but wrote nothing
convert-custom-ext-empty = The extension picks the container, so it needs one
convert-custom-ext-invalid = "{ $ext }" isn't a container name; letters and digits, no dot
convert-dialog-browse = Browse...
convert-dialog-check-passed = ffmpeg encoded a moment of silence with these, so they run
convert-dialog-check-waiting = Checked against ffmpeg once you stop typing
convert-dialog-checking = Checking with ffmpeg...
convert-dialog-choose-folder = Choose a folder to write into
convert-dialog-convert-button = Convert
convert-dialog-custom-label = Custom
convert-dialog-custom-menu-item = Custom...
convert-dialog-custom-note = Arguments split on spaces, so no quoting; embedded art isn't copied for custom formats
convert-dialog-format-not-ready = The typed format hasn't passed ffmpeg yet
convert-dialog-label-extension = extension
convert-dialog-label-format = format
convert-dialog-label-into = into
convert-dialog-label-named = named
convert-dialog-mirror = Mirror the library's folders
convert-dialog-nothing-to-convert = Nothing to convert: every row is skipped
convert-dialog-pattern-help = / makes a folder, the format sets the extension
convert-dialog-pick-folder = Pick a folder to write into
convert-dialog-span-note = { $count } trimmed out of a cue image and tagged from the library
convert-dialog-will-convert = { $count } of { $total } will convert
convert-dialog-window-title = zyv - Convert
convert-ffmpeg-silent-failure = ffmpeg failed without saying why
convert-flag-attach = -attach reads a file of its own, which this doesn't allow
convert-flag-f = The extension picks the container, so -f isn't yours to set
convert-flag-i = The input is the track you picked, so -i isn't yours to set
convert-flag-n = -n is already on every run
convert-flag-y = Nothing here overwrites, so -y isn't available; a destination that exists is skipped
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 kbps
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 kbps
convert-preset-wav = WAV
convert-skip-duplicate = two tracks map to this name
convert-skip-exists = already there
convert-summary-failed = , { $count } failed
convert-summary-files =
    { $count ->
        [one] { $count } file
       *[other] { $count } files
    }
convert-summary-line = { $files } to { $dest }
convert-summary-skipped = , { $count } skipped
convert-summary-stopped = Stopped after { $files } to { $dest }
convert-version-answered = { $binary } ran, no version reported

## cover-

cover-art-back = Back
    .description = Show the back cover
cover-art-disc = Disc
    .description = Show the disc art
cover-art-front = Front
    .description = Show the front cover
cover-artwork = Artwork
    .description = Which picture to show; a slot the file doesn't have falls back to the front cover
cover-disc-style = Disc Style
    .description = Style the artwork as a CD or as a vinyl record's label
cover-disc-off = Off
cover-disc-cd = CD
    .description = Style the artwork as a CD
cover-disc-vinyl = Vinyl
    .description = Style the artwork as a vinyl record's label
cover-editor-choose-image = Choose Image
cover-editor-left-out = Left out, as pictures can't be written into their format yet: { $names }
cover-editor-left-out-more = { $names } and { $count } more
    .description = Pick an image file for the cover
cover-editor-multiple = Multiple
cover-editor-none = None
cover-editor-not-an-image = That file is not an image zyv can embed
cover-editor-not-decoded = That image could not be decoded
cover-editor-reading = Reading current art...
cover-editor-remove = Remove
cover-editor-replace = Replace
cover-editor-revert = Revert
cover-editor-save-errors = { $count } files failed; { $error }
cover-editor-saving-progress = Saving { $done }/{ $total }...
cover-editor-search-online = Search Online
cover-editor-slot-artist = Artist
cover-editor-section = Cover Art
cover-editor-slot-back = Back Cover
cover-editor-slot-front = Front Cover
cover-editor-slot-media = Media
cover-editor-will-remove = Will remove
cover-editor-window-title = zyv - Cover Art
cover-matcher-blocked-fetching = Fetching the full image...
cover-matcher-blocked-no-cover = No cover to set
cover-matcher-blocked-pick = Pick a cover to set it
cover-matcher-cover-count =
    { $count ->
        [one] { $count } cover
       *[other] { $count } covers
    }
cover-matcher-editor-closed = The cover editor was closed
cover-matcher-no-covers = No covers found
cover-matcher-search-failed = Search failed: { $error }
cover-matcher-searching = Searching...
cover-matcher-set-cover = Set Cover
cover-matcher-setting = Setting...
cover-matcher-tile-info = { $provider }  { $width }px
cover-matcher-unsupported-format = Unsupported image format
cover-matcher-window-title = zyv - Find Cover Art
cover-spin = Spin
    .description = Rotate the disc while a track plays; applies to the disc slot or a disc style
cover-spin-disc = Spin Disc
cover-spin-ramp = Spin Ramp
    .description = How long the disc takes to reach full speed, and to coast back down
cover-spin-speed = Spin Speed
    .description = Full speed, in revolutions per minute
cover-stretch = Stretch
    .description = Fill the panel, ignoring the artwork aspect ratio
cover-stretch-to-fill = Stretch to Fill
cover-title = Cover Art
cover-preset-turntable = Turntable
cover-preset-cd-player = CD Player
cover-preset-disc-scan = Disc Scan
cover-preset-preview = Preview

## cue-

cue-menu-insert = Insert Marker Here
cue-menu-bookmark = Add Bookmark Here
cue-menu-remove = Remove Marker

## directory-

directory-window-title = Station Directory
directory-placeholder = Find stations on radio-browser.info
directory-search = Search the directory
directory-add = Add
directory-add-play = Add and Play
directory-added = In your stations
directory-searching = Searching radio-browser.info...
directory-none = Nothing on the directory service matches "{ $text }"
directory-failed = The directory service didn't answer: { $reason }
directory-bitrate = { $kbps } kbps

## dock-

dock-empty-tab = Empty Tab
dock-unnamed = Untitled
dock-tiles = Tile View
dock-zoom-in = Zoom In
dock-zoom-out = Zoom Out
dock-collapse = Collapse
dock-expand = Expand

## drawer-

drawer-add-tooltip = Add Drawer Panel
drawer-answers = Responds To
    .description = Which picks open the drawer: only its own main panel, or any panel outside it
drawer-dim = Dim
    .description = How hard the main panel dims behind the open drawer
drawer-edge = Edge
    .description = The edge the drawer rests against and slides out from
drawer-edge-bottom = Bottom
drawer-edge-top = Top
drawer-handle = Handle
    .description = Show the grip at the panel's edge. Hidden, nothing of the drawer shows until a pick, and the grip then stays while the selection holds, so a drawer that folded closed can be pulled back out
drawer-open-on = Open On
    .description = Resting on the handle always opens the drawer; selection adds a pick in the main panel
drawer-pin-open = Pin Open
drawer-reveal = Reveal
    .description = How much of the panel the open drawer covers
drawer-scope-elsewhere = Elsewhere
drawer-scope-main = Main Panel
drawer-title = Drawer
drawer-trigger-hover = Hover
drawer-trigger-selection = Selection

## duplicates-

duplicates-auto-select = Auto-select
duplicates-check-to-trash = Check copies to trash them
duplicates-copy-count =
    { $count ->
            [one] { $count } copie
           *[other] { $count } copies
        }
duplicates-different-albums = different albums
duplicates-filter-placeholder = Filter by title, artist, or folder
duplicates-groups-summary =
    { $groups ->
        [one] { $groups } group, { $extras } extra copies
       *[other] { $groups } groups, { $extras } extra copies
    }
duplicates-library-loading = The library is still loading; try again shortly.
duplicates-no-duplicates = No duplicates found.
duplicates-no-filter-matches = No groups match the filter.
duplicates-policy-newest = Keep newest
duplicates-policy-oldest = Keep oldest
duplicates-policy-quality = Keep best quality
duplicates-scan-hint = Scan the library for tracks that appear more than once.
duplicates-select-none = Select none
duplicates-selected-count = { $count } selected
duplicates-trash-button =
    { $count ->
        [0] Trash
       *[other] Trash ({ $count })
    }
duplicates-trash-error = { $name }: { $error }
duplicates-trash-result =
    { $count ->
        [one] Moved 1 file to trash
       *[other] Moved { $count } files to trash
    }
duplicates-trash-result-failed = Moved { $count } to trash, { $failed } failed
duplicates-trashing = Trashing { $done }/{ $total }...
duplicates-window-title = zyv - Duplicates
duplicates-scanning = Scanning...

## eq-

eq-analyzer-bars = Bars
eq-analyzer-off = No analyzer
eq-analyzer-wave = Wave
eq-band-badge = Band Badge
eq-band-label = Band { $number }
eq-click-nothing = Nothing
    .description = Clicking the widget does nothing
eq-click-open = Open
eq-click-section = Click
eq-click-toggle = Toggle
eq-autoeq = AutoEq
eq-convolver-spatial = Spatial
eq-convolver-profile-label = Profile
eq-convolver-no-file = No IR loaded (Built-in Crossfeed)
eq-convolver-load = Load IR...
eq-convolver-clear = Clear
eq-convolver-mode-label = Mode
eq-convolver-mode-virtual-stereo = Virtual Stereo
eq-convolver-mode-surround-71 = Surround 7.1
eq-convolver-wet-label = Wet Mix
eq-convolver-width-label = Width
eq-convolver-crossfeed-label = Crossfeed
eq-convolver-gain-label = Gain
eq-convolver-speakers-title = Speaker Levels
eq-convolver-reset = Reset
eq-convolver-fl = Front L
    .description = The front left speaker
eq-convolver-fr = Front R
eq-convolver-fc = Center
eq-convolver-sl = Side L
eq-convolver-sr = Side R
eq-convolver-bl = Rear L
eq-convolver-br = Rear R
eq-convolver-layout-hesuvi = HeSuVi 14-ch HRIR
eq-convolver-layout-true-stereo = True Stereo (4-ch)
eq-convolver-layout-stereo = Stereo (2-ch)
eq-convolver-layout-mono = Mono (1-ch)
eq-convolver-layout-generic = Multi-channel IR
eq-convolver-error-load = Could not load impulse response: { $reason }
eq-flatten = Flatten
eq-freq-label = Freq
eq-gain-label = Gain
eq-heading = Equalizer
eq-help-text = Drag a band to move it, scroll over one to widen or narrow it. The processing runs ahead of the buffer that feeds the sound card, so a move takes about 120 ms to reach the speakers while this window is open.
eq-hint-off = Click to turn it off
eq-hint-on = Click to turn it on
eq-hint-open = Click to open the equalizer
eq-open = Open Equalizer
eq-preset-export = Export
eq-preset-export-default = Equalizer
eq-preset-name = Preset name
eq-preset-save = Save Preset
eq-presets = Presets
eq-readout-curve = Curve
eq-readout-icon = Icon
eq-readout-section = Readout
eq-reset-bands = Reset Bands
eq-shape-active =
    { $count ->
        [one] { $count } band shaped, peak { $peak } dB
       *[other] { $count } bands shaped, peak { $peak } dB
    }
eq-shape-flat = Flat, every band at 0 dB
eq-spatial-on = Spatial on
eq-status-off = Equalizer off
eq-status-on = Equalizer on
eq-title = EQ Widget
eq-widget-section = Widget
eq-width-label = Width
eq-window-title = zyv - Equalizer

## file-chooser-

file-chooser-open = Open
file-chooser-save = Save
file-chooser-file-name = File name
file-chooser-filter = Filter
file-chooser-folder = Folder
file-chooser-no-such-folder = { $path } is no folder
file-chooser-playlists = Playlists
file-chooser-images = Images
file-chooser-shaders = Shaders
file-chooser-all-files = All Files
file-chooser-replace-question = { $name } already exists. Replace it?
file-chooser-replace = Replace
file-chooser-save-as = Save As

## filter-

filter-field-artist = Artist
filter-field-album-artist = Album Artist
filter-field-album = Album
filter-field-genre = Genre
filter-field-source = Source
filter-field-year = Year
filter-field-folder = Folder
filter-field-comment = Comment
filter-unknown = Unknown
filter-clear = Clear Filter
filter-add-column = Add Column
filter-add-column-tooltip = Add column
filter-all = All
filter-clear-filters = Clear Filters
filter-clear-selection = Clear Selection
filter-empty = Pick a field to start filtering
filter-over-cap = { $count } more, search to narrow
filter-remove-column = Remove Column

## folder-

folder-tree-clear-scope = Clear Folder Scope
folder-tree-collapse-all = Collapse All
folder-tree-collapse-branch = Collapse Branch
folder-tree-cover-art = Cover Art
    .description = Show album art in place of the row icon, on folders or songs
folder-tree-cover-folders = Folders
folder-tree-cover-songs = Songs
folder-tree-empty = No folders in the library
folder-tree-expand-branch = Expand Branch
folder-tree-follow-description = Reveal and scroll to the playing track whenever it changes
folder-tree-nonmatch-folders = Non-matching Folders
    .description = Hide the folders with no match, or keep them dim
folder-tree-nonmatch-songs = Non-matching Songs
    .description = Inside a folder that matches, dim the stray songs or hide them
folder-tree-play-folder = Play Folder
folder-tree-play-songs =
    { $count ->
        [1] Play
        [one] Play { $count } Song
       *[other] Play { $count } Songs
    }
folder-tree-resume-description = Scroll back to the playing track after you stop browsing
folder-tree-scope-to-folder = Scope Filter to Folder
folder-tree-smooth-description = Glide to the track instead of jumping
folder-tree-stripes-description = Tint every other row so a deep tree scans
folder-tree-title = Tree
folder-tree-preset-covers = Covers
folder-tree-preset-search = Search
folder-tree-preset-now-playing = Now Playing

## genre-

genre-face-mosaic = Mosaic
genre-face-tinted = Tinted
genre-face-gradient = Gradient
genre-face-color = Color
genre-grid-clear-picked = Clear Picked Genres
genre-grid-desaturate = Desaturate While Playing
    .description = Drain every tile but the playing genre's to grayscale; hovering brings a tile's color back
genre-grid-dim-while-playing = Dim While Playing
    .description = Fade every tile but the playing genre's; hovering lights a tile back up
genre-grid-follow-description = Scroll to the playing genre whenever the track changes
genre-grid-merge-many = Merge { $count } Genres into "{ $target }"
genre-grid-merge-one = Merge "{ $source }" into "{ $target }"
genre-grid-pick-filters = Pick Filters the Library
    .description = Clicking a genre narrows every panel following the shared search to it; off leaves the click as a plain selection
genre-grid-play-genres = Play { $count } Genres
genre-grid-resume-description = Slide back to the playing genre after you stop browsing
genre-grid-show-names = Show Names
    .description = Print the genre under every tile instead of only on hover
genre-grid-smooth-description = Glide to the genre instead of jumping
genre-grid-tally =
    { $albums ->
        [one] { $albums } album, { $tracks } track(s)
       *[other] { $albums } albums, { $tracks } track(s)
    }
genre-grid-tile-face = Tile Face
    .description = What a tile shows: the genre's album covers, the covers washed in the genre's own color, or a flat color card with the name set on it
genre-grid-unmerge =
    { $count ->
        [one] Unmerge { $count } value
       *[other] Unmerge { $count } values
    }
genre-grid-preset-spotlight = Spotlight
genre-grid-preset-compact = Compact
genre-grid-preset-browse = Browse
genre-grid-preset-shelf = Shelf
genre-grid-preset-cards = Cards

## goto-

goto-placeholder = 1:23, 83, or 1:02:03
goto-nothing-playing = Nothing is playing
goto-start-a-track = Play a track first to jump to a time in it
goto-target = Go to { $time }
goto-unreadable = Not a time
goto-hint-before = Press
goto-hint-key = Enter
goto-hint-after = to go

## grid-

grid-menu-scroll = Scroll
grid-menu-sort = Sort
grid-sort-artist = Artist
grid-sort-album = Album
grid-sort-year = Year
grid-sort-added = Recently Added
grid-sort-plays = Most Played
grid-letter-rail = Letter Rail
    .description = The initials along the wall's edge; a click jumps to that letter's first album
grid-vertical-scroll = Vertical Scroll
grid-horizontal-scroll = Horizontal Scroll
grid-jump-to-playing = Jump to Playing
grid-library-empty = The library is empty
grid-play-albums = Play { $count } Albums
grid-vertical-layout = Vertical Layout
    .description = Scroll the wall up and down, rows filling the width; off scrolls it left and right, columns filling the height
grid-follow-description = Scroll to the playing album whenever the track changes
grid-resume-description = Slide back to the playing album after you stop browsing
grid-smooth-description = Glide to the album instead of jumping
grid-section-dimming = Dimming
grid-section-tiles = Tiles
grid-dim-while-playing = Dim While Playing
    .description = Fade every cover but the playing album's; hovering lights a tile back up
grid-dim-amount = Dim Amount
    .description = How far the other covers fade; 100% hides them
grid-desaturate = Desaturate While Playing
    .description = Drain every cover but the playing album's to grayscale; hovering brings a tile's color back
grid-always = Always
    .description = Keep the covers pushed back even when nothing plays; only a hovered tile shows in full
grid-show-titles = Show Titles
    .description = Print the album and artist under every cover instead of only on hover
grid-title-alignment = Title Alignment
    .description = Line the captions up under their covers
grid-tile-size = Tile Size
    .description = The cover tiles' widest edge; columns split the panel width evenly
grid-gap = Gap
    .description = Space between the covers; zero packs them edge to edge
grid-art-rounding-description = Round each cover's corners; 100% is a circle
grid-preset-spotlight = Spotlight
grid-preset-compact = Compact
grid-preset-browse = Browse
grid-preset-shelf = Shelf
grid-preset-new-arrivals = New Arrivals

## group-

group-panel-add-slot = Add Slot
group-panel-move-down = Move Down
group-panel-move-up = Move Up
group-panel-remove-slot = Remove Slot
group-panel-split-side-by-side = Split Side by Side
group-panel-split-stacked = Split Stacked
group-panel-swap-panels = Swap Panels
group-panel-title = Group

## head-

head-piece-artist = Artist
head-piece-album = Album
head-piece-year = Year
head-piece-genre = Genre
head-piece-quality = Quality
head-piece-tracks = Tracks
head-piece-time = Time
head-piece-spacer = Spacer
head-piece-divider = Divider
head-piece-art = Art
    .description = The album's cover tile
head-unknown = Unknown

## headers-

headers-off = Off
headers-compact = Compact
headers-expanded = Expanded

## health-

health-caption-art = { $albums } of { $total }, { $tracks }
health-caption-duplicates = { $groups } over { $tracks }
health-caption-formats = { $unwritable } of { $total }
health-caption-gaps = { $albums } of { $total }
health-caption-missing = { $missing } missing of { $total }
health-caption-sort = Album artists { $album_artists }, albums { $albums }, titles { $titles }
health-caption-split = { $tagged } tagged, { $measured } measured, { $missing } missing
health-caption-split-refused = { $tagged } tagged, { $measured } measured, { $missing } missing, { $refused } no beat
health-checks-menu = Counted Tags
health-click-opens = Click Opens Library Health
health-click-section = Click
health-complete = Nothing missing
health-count-groups =
    { $count ->
        [one] { $count } group
       *[other] { $count } groups
    }
health-desc-acoustic = Tracks with no acoustic fingerprint, so nothing similar-sounding can be found for them.
health-desc-art = Albums with no cover, either embedded in the files or sitting beside them as an image.
health-desc-duplicates = Groups of tracks that share an artist and a title and run about the same length.
health-desc-gaps = Albums whose track numbers skip a number, or where a track carries no number at all.
health-desc-genre = Tracks whose files carry no genre.
health-desc-rating = Tracks you haven't rated yet.
health-desc-replaygain = Tracks with no loudness measurement, so they play louder or quieter than the rest.
health-desc-sort-names = How many names carry a sort name, the spelling that decides where they file alphabetically.
health-desc-tempo = Tracks with no tempo, which is what sorting and matching by BPM read.
health-desc-writable = Tracks in formats zyv can read but can't write tags back into. A rare fragmented MP4 layout refuses a write too, and those aren't counted here.
health-desc-year = Tracks with no release year.
health-drill = Show These
health-fix-analyze = Analyze Missing
health-fix-duplicates = Open Duplicates
health-fix-genres = Tag Genres
health-fix-measure = Measure Missing
health-fix-fill = Fill Missing
health-measuring-art = Probing album art, { $done } of { $total }
health-measuring-duplicates = Matching duplicates
health-measuring-formats = Reading file formats
health-measuring-gaps = Checking track numbers
health-open = Open Library Health
health-open-on-click = Open Library Health on Click
    .description = Click the widget to open the library health window, where the coverage is broken down
health-overview-complete = { $complete } of { $total } fully tagged
health-overview-missing = { $missing } missing
health-readout-section = Readout
health-running = Running
health-section-audio = Audio
health-section-files = Files and Structure
health-section-overview = Overview
health-section-tags = Tagging
health-show-percent = Show the Percentage
    .description = Draw the coverage beside the icon; off leaves a bare icon with the counts on hover
health-tile-acoustic = Acoustic Vectors
health-tile-album = Album
health-tile-art = Album Art
health-tile-artist = Artist
health-tile-duplicates = Duplicates
health-tile-gaps = Album Gaps
health-tile-genre = Genre
health-tile-rating = Rating
health-tile-replaygain = ReplayGain
health-tile-sort-names = Sort Names
health-tile-tempo = Tempo
health-tile-writable = Unsupported
health-tile-year = Year
health-tile-title = Title
health-tooltip-missing = Missing tags
health-waiting = Waiting
health-widget-title = Health Widget
health-window-title = zyv - Library Health

## hint-

hint-press = Press
hint-key-enter = Enter

## history-

history-column-last-played = Last Played
history-live-plays-file = Plays your own copy of this song
history-live-plays-station = Plays the station; your library has no copy of this song
history-descending = Descending
    .description = Run the sort backwards
history-empty-never = Every track has been played
history-empty-recent = No listens yet
history-headings = Break the recent list into album runs; Expanded adds the cover and stats
history-sort-browse = Browse Order
history-sort-date-added = Date Added
history-sort-menu = Sort
    .description = How the never-played tracks are ordered
history-title = History
history-view-most = Most Played
history-view-never = Never Played
history-view-recent = Recently Played
history-view-recent-short = Recent
history-play-from = Play From
history-unknown-row = Not in your library; double-click to play it from a plugin
history-finding = Searching { $source } for { $title }...
history-not-found = { $source } has no match for { $title }
history-find-failed = Couldn't search { $source }: { $reason }
history-no-plugins = No running plugin can search for this song
history-pick-plugin = Pick a plugin under Play From in this row's menu
history-view-row = View
    .description = Which cut of the listen record the panel shows
history-preset-timeline = Timeline
history-preset-charts = Charts
history-preset-discover = Discover

## info-

info-item-track-no = Track No
info-item-title = Title
info-item-duration = Duration
info-item-next = Next
info-item-queued = Queued
info-item-output = Output
info-item-favourite = Favourite
info-item-rating = Rating

## keymap-

keymap-close-window = Close Window
keymap-decrease-font-size = Decrease Font Size
keymap-focus-search = Focus Search
keymap-go-to-time = Go to Time
    .description = Type a timestamp and jump to it
keymap-step-backward = Step Backward
keymap-step-forward = Step Forward
keymap-group-browsing = Browsing
keymap-group-editing = Editing
keymap-group-library = Library
keymap-group-playback = Playback
keymap-group-view = View
keymap-group-windows = Windows
keymap-increase-font-size = Increase Font Size
keymap-key-backspace = Backspace
keymap-key-delete = Delete
keymap-key-down = Down
keymap-key-end = End
keymap-key-esc = Esc
keymap-key-home = Home
keymap-key-insert = Insert
keymap-key-left = Left
keymap-key-page-down = Page Down
keymap-key-page-up = Page Up
keymap-key-right = Right
keymap-key-space = Space
keymap-key-tab = Tab
keymap-key-up = Up
keymap-mod-alt = Alt
keymap-mod-cmd = Cmd
keymap-mod-ctrl = Ctrl
keymap-mod-fn = Fn
keymap-mod-option = Option
keymap-mod-shift = Shift
keymap-mod-super = Super
keymap-mod-win = Win
keymap-new-window = New Window
keymap-next-track = Next Track
keymap-open-about = Open About
keymap-report-issue = Report an Issue
keymap-open-discussions = Open Discussions
keymap-open-chat = Open Chat
keymap-open-console = Console
    .description = Open the log console
keymap-open-equalizer = Open Equalizer
keymap-open-preset-picker = Open Preset Picker
keymap-open-quick-play = Quick Play
    .description = Raise the search-and-play prompt over the window
keymap-open-settings = Open Settings
keymap-open-panel-settings = Panel Settings
    .description = Open the settings window for the focused panel
keymap-open-health = Open Library Health
keymap-open-power-search = Power Search
    .description = Open a search window over its own query, so a search here leaves the workspace alone
keymap-open-stats = Open Statistics
keymap-open-tasks = Tasks
keymap-open-welcome = Open Welcome
keymap-play-random = Play a Random Track
keymap-play-similar = Play Similar Tracks
keymap-previous-track = Previous Track
keymap-quit = Quit zyv
keymap-reset-font-size = Reset Font Size
keymap-seek-backward = Seek Backward
keymap-seek-forward = Seek Forward
keymap-stamp-line = Stamp Lyric Line
    .description = Write the playing position onto the lyric line being edited
keymap-ab-repeat = Set A-B Repeat
keymap-ab-clear = Clear A-B Repeat
keymap-bookmark = Add Bookmark
    .description = Drop a bookmark at the playing position
keymap-bookmark-named = Add Named Bookmark
    .description = Drop a bookmark at the playing position and name it
keymap-prev-bookmark = Previous Bookmark
keymap-next-bookmark = Next Bookmark
keymap-cue = Cue
    .description = Drop a session marker at the playing position. Markers last until zyv closes
keymap-cue-prev = Previous Cue
keymap-cue-next = Next Cue
keymap-cue-clear = Clear Cue
keymap-stop-playback = Stop
keymap-toggle-playback = Play / Pause
keymap-toggle-post-shader = Toggle Overlay Shader
keymap-toggle-zoom = Zoom Panel Group
    .description = Fill the dock with the last-clicked panel group, or back out of it
keymap-type-ahead-next = Next Type-Ahead Match
    .description = Step to the next row matching what you typed
keymap-type-ahead-prev = Previous Type-Ahead Match
    .description = Step back to the previous match of what you typed
keymap-next-tab = Next Tab
    .description = Show the next tab in the focused panel group
keymap-prev-tab = Previous Tab
    .description = Show the previous tab in the focused panel group
keymap-toggle-mute = Toggle Mute
keymap-toggle-shuffle = Toggle Shuffle
keymap-cycle-shuffle-mode = Cycle Shuffle Mode
keymap-cycle-loop = Cycle Repeat Mode
keymap-toggle-stop-after = Toggle Stop After Current
keymap-toggle-continuation = Toggle Keep Playing
keymap-sleep-off = Turn Off Sleep Timer
keymap-clear-queue = Clear Queue
keymap-toggle-favourite = Toggle Favourite
keymap-rename-track = Rename Track
keymap-volume-up = Volume Up
keymap-volume-down = Volume Down
keymap-toggle-crossfade = Toggle Crossfade
keymap-toggle-crossfade-albums = Toggle Fade Inside Albums
keymap-cycle-replaygain-mode = Cycle ReplayGain Mode
keymap-toggle-exclusive-output = Toggle Exclusive Output
keymap-toggle-eq = Toggle Equalizer
keymap-flatten-eq = Flatten Equalizer
keymap-toggle-scrobbling = Toggle Scrobbling
keymap-toggle-discord = Toggle Discord Rich Presence
keymap-toggle-broadcast = Toggle Broadcast
keymap-toggle-capture = Toggle Stream Capture
keymap-close-panel = Close Panel
    .description = Close the active panel in the focused panel group
keymap-new-empty-window = New Empty Window
keymap-open-signals = Signals
    .description = Open the signals window, the pool behind every panel's routes
keymap-import-workspace = Import Workspace
keymap-save-layout = Save Layout
keymap-save-workspace = Save Workspace
keymap-toggle-quit-to-tray = Toggle Remain in Tray
keymap-toggle-design-mode = Toggle Design Mode
    .description = Flip whether panels can be rearranged in place
keymap-toggle-theme = Toggle Light and Dark Theme
keymap-toggle-resize-lock = Toggle Panel Resize Lock
    .description = Flip whether panel resizing is reserved for design mode
keymap-toggle-menubar = Toggle Menubar
keymap-toggle-decorations = Toggle OS Decorations
keymap-toggle-art-theming = Toggle Song Theming
keymap-toggle-seams = Toggle Panel Seams
    .description = Show or hide the dividers between panels
keymap-toggle-readings = Toggle Readings
keymap-toggle-watch-folders = Toggle Watch Folders
keymap-toggle-backdrop-shader = Toggle Backdrop Shader
keymap-toggle-backdrop-all-windows = Toggle Backdrop in All Windows
keymap-toggle-milkdrop-hard-cuts = Toggle Milkdrop Hard Cuts
keymap-random-milkdrop-preset = Random Milkdrop Preset
keymap-toggle-milkdrop-backdrop = Toggle Milkdrop Backdrop
keymap-toggle-milkdrop-lock = Toggle Milkdrop Preset Lock
keymap-toggle-mini = Toggle Mini Player
keymap-rescan-library = Rescan Library
keymap-abort-scan = Stop Scan
keymap-measure-replaygain = Measure ReplayGain
keymap-analyze-tempo = Analyze Tempo
keymap-build-acoustic = Describe How Tracks Sound
keymap-fill-sort-names = Fill Sort Names
keymap-romanize-library = Romanize Library
keymap-find-duplicates = Open the duplicate finder over the library
keymap-tag-genres = Tag Genres
    .description = Open the genre tagger over the tracks with no genre

## lastfm-

lastfm-import-matching = Matching against the library
lastfm-import-read = Read { $count } loved tracks
lastfm-import-stopped = Stopped after { $count } loved tracks
lastfm-import-matched = , matched { $count }
lastfm-import-added = , added { $count } to favourites
lastfm-import-unknown = , { $count } not in your library
lastfm-import-plays-read =
    { $count ->
            [one] Read { $count } track with plays
           *[other] Read { $count } tracks with plays
        }
lastfm-import-plays-stopped =
    { $count ->
            [one] Stopped after { $count } track
           *[other] Stopped after { $count } tracks
        }
lastfm-import-plays-matched = , matched { $count }
lastfm-import-plays-updated =
    { $count ->
            [one] , added { $count } play
           *[other] , added { $count } plays
        }
lastfm-import-history = Reading scrobble history
lastfm-import-plays-counts = Reading play counts
lastfm-import-plays-writing = Writing play history
lastfm-import-plays-dated = , { $count } dated from Last.fm
lastfm-import-plays-unknown = , { $count } for songs not in your library
lastfm-import-plays-stopped-history =
    { $count ->
            [one] Stopped after { $count } scrobble
           *[other] Stopped after { $count } scrobbles
        }

## letter-

letter-rail-compact = Compact Rail
    .description = Keep the rail to a single line that scrolls instead of wrapping
letter-rail-side = Rail Position
    .description = Which edge of the wall the rail hangs on

## library-

library-play = Play
    .description = Play the chosen tracks
library-play-album = Play Album
    .description = Play the whole album
library-play-group = Play Group
library-play-tracks = Play { $count } Tracks
library-play-similar = Play Similar
library-filter-by-album = Filter by Album
library-filter-by-artist = Filter by Artist
library-jump-to-playing = Jump to Playing
library-menu-display = Display
library-collapse-all = Collapse All
library-expand-all = Expand All
library-disc = Disc { $number }
library-empty-title = Open a music folder
library-empty-note = It gets scanned into the library (flac, mp3, ogg, opus, m4a, aac, wav, aiff)
library-headers = Headers
library-group-by = Group By
library-header-row = Header Row
    .description = What the one-row headers show, left to right; a spacer or divider splits the sides
library-header-lines = Header Lines
library-follow-description = Scroll to the playing track whenever the track changes
library-resume-description = Slide back to the playing track after you stop browsing
library-smooth-description = Glide to the track instead of jumping
library-columns = Columns
    .description = Which track columns show
library-column-headers = Column Headers
    .description = Show the column headers above the table
library-column-rename = Rename...
library-column-rename-reset = Reset Name
library-column-rename-name = Header
library-column-rename-note = Shown in place of the built-in header; empty goes back to it, and a single space leaves the header blank
library-sort-on-click = Click to Sort
    .description = Clicking a column header sorts the table by that column
library-group-search-results = Group Search Results
    .description = Keep search results grouped under their albums
library-compact-plays = Compact Plays
    .description = Show play counts small at the end of the cell, with a mark beside them
library-line-height = Line Height
library-text-size = Text Size
library-flush-background = Flush Background
library-gap-above = Gap Above
library-gap-below = Gap Below
library-section-rows = Rows
    .description = How the rows of the table look
library-row-height = Row Height
    .description = How tall each row is
library-row-spacing = Row Spacing
    .description = The space between rows
library-stripes = Alternating Highlights
    .description = Tint every other track row so a long list scans
library-row-borders = Row Borders
    .description = The hairline under each row of the table
library-art-description = The cover of each group's album
library-art-rounding = Art Rounding
library-art-position = Art Position
library-art-margin = Art Margin
library-circular-portraits = Circular Portraits
    .description = Draw artist portraits in circles
library-genre-face = Genre Face
library-preset-compact = Compact
library-preset-showcase = Showcase
library-preset-dj = DJ
library-preset-tagging = Tagging
library-preset-audiophile = Audiophile

## listens-

listens-clear-body = { $imported } of { $total } listens came from a Last.fm import: dated where the account knew when, spread down the years where only a play count survived. Clearing those keeps the plays zyv watched happen; clearing everything leaves the library with no record at all.
listens-clear-body-plain = { $listens }, none of them from an import: zyv watched every one of them happen. Clearing leaves the library with no record at all.
listens-clear-button = Clear History
listens-clear-everything = Clear Everything
listens-clear-imported = Clear Imported
listens-clear-title = Clear the listening history?
listens-count =
    { $count ->
            [one] { $count } listen
           *[other] { $count } listens
        }

## lyrics-

lyrics-always-centered = Always Centered
lyrics-auto-search = Auto Search
lyrics-bold = Bold
lyrics-build-word-by-word = Follow Words as Sung
lyrics-edge-bottom = Bottom
lyrics-edge-top = Top
lyrics-edit-hint-after-stamp = to stamp
lyrics-edit-hint-or = or
lyrics-edit-loading = Loading the sheet...
lyrics-edit-lyrics = Edit Lyrics
lyrics-edit-offset = Offset
lyrics-edit-offset-unit = s
lyrics-edit-saving = Saving...
lyrics-edit-section = Lyrics
lyrics-edit-stamp = Stamp
lyrics-edit-stamp-time = Stamp { $time }
lyrics-edit-window-title = zyv - Edit Lyrics
lyrics-fade-lines-in = Fade Lines In
lyrics-falloff-edge = Falloff Edge
lyrics-find-online = Find Lyrics Online...
lyrics-follow-playback = Follow Playback
lyrics-font = Font
    .description = The typeface of the lyrics
lyrics-font-app = App Font
lyrics-gap-threshold = Gap Threshold
lyrics-head-build = Build
lyrics-head-fill = Fill
lyrics-hide-upcoming = Hide Upcoming Lines
lyrics-lead-in-rest = Lead-in Rest
lyrics-line-falloff = Line Falloff
lyrics-line-spacing = Line Spacing
lyrics-look-again = Look Again
lyrics-mark-dots = Dots
lyrics-mark-note = Note
lyrics-marked-notice = Marked as no lyrics
lyrics-matcher-blocked-no-match = No match to apply
lyrics-matcher-blocked-pick = Pick a match to apply
lyrics-matcher-blocked-saving = Saving the words...
lyrics-matcher-match-count =
    { $count ->
        [one] { $count } match
       *[other] { $count } matches
    }
lyrics-matcher-no-query = This track has no artist and title to match on
lyrics-matcher-pick-preview = Pick a match to preview
lyrics-matcher-search-failed = Search failed: { $error }
lyrics-matcher-synced-tag = { $provider }  synced
lyrics-matcher-window-title = zyv - Find Lyrics
lyrics-no-lyrics-notice = No lyrics
lyrics-no-lyrics-track = No Lyrics for This Track
lyrics-read-head-style = Read Head
lyrics-rest-in-gaps = Rest in Gaps
lyrics-rest-marker = Rest Marker
lyrics-search-button = Online Search Button
lyrics-search-online = Search Online
lyrics-show-song-name = Show Song Name
lyrics-text-size = Text Size
lyrics-title = Lyrics
lyrics-title-unsynced = Title on Unsynced
lyrics-unsung-dim = Unsung Dim
lyrics-wipe-lyrics = Wipe Lyrics
lyrics-wrap-lines = Wrap Long Lines
lyrics-preset-karaoke = Karaoke
lyrics-preset-teleprompter = Teleprompter
lyrics-preset-quiet = Quiet

## matcher-

matcher-section-matches = Matches

## menu-

menu-about = About
menu-analyze-tempo = Analyze Tempo...
menu-application = Application
menu-apply-layout = Apply Layout
menu-apply-workspace = Apply Workspace
menu-build-acoustic = Build Acoustic Vectors...
menu-chat = Chat
menu-close = Close
menu-console = Console
menu-design-mode = Design Mode
menu-discussions = Discussions
menu-empty-window = Empty Window
menu-equalizer = Equalizer
menu-exit = Exit
menu-fill-sort-names = Fill Sort Names...
menu-romanize-library = Romanize Library...
menu-find-duplicates = Find Duplicates...
menu-go-to-time = Go to Time...
menu-tag-genres = Tag Genres...
menu-health = Library Health
menu-power-search = Power Search
menu-quick-play = Quick Play
menu-hide-menubar = Hide Menubar
menu-import-workspace = Import Workspace...
menu-library = Library
menu-measure-replaygain = Measure ReplayGain...
menu-new-ellipsis = New...
menu-new-window = New Window
menu-new-window-from-layout = New Window from Layout
menu-new-window-from-panel = New Window from Panel
menu-no-layouts = No layouts
menu-no-presets = No presets
menu-no-workspaces = No workspaces
menu-os-decorations = OS Decorations
menu-overlay-shader = Overlay Shader
menu-panel-built-in = Built-in
menu-panel-new = New...
menu-panel-no-layouts = No layouts
menu-panel-no-presets = No presets
menu-panel-no-workspaces = No workspaces
menu-panel-title = Menu
menu-panels = Panels
menu-panels-presets = Presets
menu-pause = Pause
menu-playback = Playback
menu-remain-in-tray = Remain in Tray
menu-report-issue = Report Issue
menu-rescan-library = Rescan Library
menu-save-layout = Save Layout
menu-save-workspace = Save Workspace
menu-section-add = Add
menu-section-analyze = Analyze
menu-section-app = App
menu-section-interface = Interface
menu-section-layouts = Layouts
menu-section-listening = Listening
menu-section-maintain = Maintain
menu-section-session = Session
menu-section-track = Track
menu-section-sleep = Sleep
menu-section-tuning = Tuning
menu-settings = Settings
menu-signals = Signals
menu-song-theming = Song Theming
menu-stats = Stats
menu-tasks = Tasks
menu-update-available = Update Available
menu-welcome = Welcome
menu-window = Window
menu-workspace = Workspace
menu-workspace-builtin-tag = Built-in

## menubar-

menubar-button-tasks = Tasks button
    .description = Show the background tasks button in the menubar
menubar-button-sleep = Sleep timer button
menubar-button-rescan = Rescan button
menubar-rescan-tip = Rescan the library folders
menubar-stop-scan-tip = Stop the scan

## metadata-

metadata-copy-field = Copy { $field }
metadata-cover-background = Cover Background
    .description = The track's cover art behind the fields
metadata-cover-opacity = Cover Opacity
    .description = How strongly the cover shows through behind the fields
metadata-display = Display
    .description = The title-led sheet, or a flat label and value table from the top
metadata-display-sheet = Sheet
metadata-display-table = Table
metadata-edit-save = Save Tags
metadata-field-album-artist-sort = Album artist sort
metadata-field-album-sort = Album sort
metadata-field-artist-sort = Artist sort
metadata-field-bit-depth = Bit depth
metadata-field-bitrate = Bitrate
metadata-field-bookmarks = Bookmarks
metadata-field-bpm-measured = { $bpm } (measured)
metadata-field-codec = Codec
metadata-field-comment = Comment
metadata-field-copies = Copies
metadata-field-cover = Cover
metadata-field-source = Source
    .description = Where the track plays from: the local library, a station, a server or a plugin
metadata-source-local = Local
metadata-source-radio = Radio
metadata-source-subsonic = Subsonic
metadata-source-unknown = Unknown
metadata-field-station = Station
    .description = The name of the station the stream announces
metadata-field-homepage = Homepage
    .description = The web site the station announces
metadata-field-disc = Disc
metadata-field-file = File
metadata-field-first-played = First played
metadata-field-folder = Folder
metadata-field-gain-album = Album gain
metadata-field-gain-track = Track gain
metadata-field-last-played = Last played
metadata-field-lastfm-listeners = Last.fm listeners
metadata-field-lastfm-loved = Loved on Last.fm
metadata-field-lastfm-plays = Last.fm plays
metadata-field-lastfm-tags = Last.fm tags
metadata-field-lastfm-user-plays = Your Last.fm plays
metadata-field-lyrics = Lyrics
metadata-field-mb-country = Release country
metadata-field-mb-date = Release date
metadata-field-mb-first-release = First released
metadata-field-mb-isrc = ISRC
metadata-field-mb-label = Label
metadata-field-missing = Missing
metadata-field-rank = Rank
metadata-field-recent-plays = Recent plays
metadata-field-sample-rate = Sample rate
metadata-field-similar = Similar tracks
metadata-field-size = Size
metadata-field-title-sort = Title sort
metadata-field-track = Track
metadata-fields = Fields
    .description = Which fields the sheet lists; a field the track has nothing for reads n/a, and a sort name only shows where it differs
metadata-find-online = Find Tags Online...
metadata-no-library = The library isn't loaded yet
metadata-romanize = Romanize Sort Names
metadata-romanize-needs-dictionary = Romanizing Japanese names needs the dictionary; download it on the Library page of the settings
metadata-romanize-sort-names = Romanize Sort Names
metadata-row-borders-description = The hairline under each row of the table
metadata-cover-embedded = Embedded, { $px }
metadata-cover-folder = { $file }, { $px }
metadata-hide-empty = Hide Empty Fields
    .description = Leave out a shown field the track has nothing for, instead of listing it as n/a
metadata-loved-no = No
metadata-loved-yes = Yes
metadata-lyrics-plain = Plain
metadata-lyrics-synced = Synced
metadata-missing-none = Nothing missing
metadata-rank-value = #{ $rank }
metadata-tags-scope-album = from the album
metadata-tags-scope-artist = from the artist
metadata-track-of = { $track } of { $total }
metadata-value-none = —
metadata-source = Source
    .description = Follow what's playing or selected, or read the library as a whole
metadata-stripes-description = Tint every other row of the table
metadata-preset-tagging = Tagging
metadata-preset-technical = Technical
metadata-preset-listening = Listening
metadata-preset-minimal = Minimal
metadata-preset-overview = Overview

## milkdrop-

milkdrop-presets = Presets
milkdrop-tuning = Tuning
milkdrop-roots = Preset Folders
milkdrop-add-root = Add Folder
milkdrop-remove-root = Remove Folder
milkdrop-folder = Folder
milkdrop-filter-presets = Filter presets
milkdrop-preset-count = { $count } of { $total } presets
milkdrop-locked = Lock Preset
    .description = Stay on the preset showing now instead of moving on
milkdrop-duration = Duration
    .description = How long each preset plays before the next one takes over
milkdrop-beat-sensitivity = Beat Sensitivity
    .description = How readily a sound counts as a beat; higher values react to softer hits
milkdrop-hard-cuts = Hard Cuts
    .description = Let a loud enough beat cut straight to the next preset
milkdrop-fps = Fps
    .description = How many frames a second the panel aims for; lower rates cost less
milkdrop-scale = Render Scale
    .description = Render below the panel's own size and scale the frame up; lower is cheaper
milkdrop-tint = Tint Strength
    .description = How far the frame's hues turn toward the playing cover's colour
milkdrop-fade-duration = Fade Time
    .description = How long the frame takes to fade out when playback stops and back in when it starts
milkdrop-idle = When Idle
    .description = What the frame does while nothing plays: hold the last picture or fade to the background
milkdrop-idle-hold = Hold
milkdrop-idle-fade = Fade
milkdrop-run-focused = Run Only When Focused
    .description = Keep rendering while the panel has the focus, playing or not
milkdrop-show-name = Show Preset Name
    .description = Name the preset in a corner for a few seconds when it changes
milkdrop-next = Next Preset
milkdrop-previous = Previous Preset
milkdrop-random = Random Preset
milkdrop-open-folder = Open Presets Folder
milkdrop-rescan = Rescan
    .description = Look through the preset folders again for added or removed presets
milkdrop-rotation = Rotation
    .description = Which presets Next, Previous and the timed switch walk through
milkdrop-rotation-all = All presets
milkdrop-empty = No presets found.
    .description = Drop a preset pack into the folder above, then press Rescan. These three packs are the ones worth having:
milkdrop-empty-where = Put preset packs (.milk files) in { $folder }, or add a folder of your own under Presets in a Milkdrop panel's settings, then rescan
milkdrop-add-installed = Add the Presets in { $folder }
presets-cream-of-the-crop = Cream of the Crop
presets-milkdrop-original = Milkdrop Original
presets-milkdrop-texture-pack = Milkdrop Texture Pack
milkdrop-packs-hint = Drop preset packs such as { presets-cream-of-the-crop }, { presets-milkdrop-original } or the { presets-milkdrop-texture-pack } into this folder, or add folders of your own above, then rescan
milkdrop-no-gl = Milkdrop couldn't start.
milkdrop-thread-failed = zyv could not start the Milkdrop render thread
milkdrop-still-starting = Milkdrop is still starting.
milkdrop-still-starting-detail = Waiting on the graphics driver for an OpenGL context.
milkdrop-no-frames = Milkdrop is running but no frame has arrived.
milkdrop-no-frames-detail = Rendering on { $renderer }, { $version }. The console has the details.
milkdrop-favorite = Favorite Preset
milkdrop-favorite-short = Favorite
milkdrop-favorited = Favorited
milkdrop-favorites-only = Favorites Only
    .description = List only the presets marked as favourites
milkdrop-rotation-favorites = Favorites ({ $count })
milkdrop-no-favorites = Nothing is starred yet, so this shuffles the whole library. Star a preset from the list, the panel menu, or the Now Showing row.
milkdrop-reveal = Reveal Preset
milkdrop-reveal-short = Reveal
milkdrop-current = Current Preset
    .description = The preset showing now
milkdrop-no-preset = Nothing loaded yet
milkdrop-color = Color
    .description = How the frame's colours meet the theme: Preset keeps the file's own, Theme turns them light on a light theme, Palette paints them in the theme's background and accent, Cover in the playing cover's colour
milkdrop-color-preset = Preset
milkdrop-color-theme = Theme
milkdrop-color-palette = Palette
milkdrop-color-cover = Cover
milkdrop-name-always = Always Show Name
    .description = Keep the preset's name on screen instead of showing it only when the preset changes
milkdrop-flip-horizontal = Flip Horizontal
    .description = Mirror the frame left to right
milkdrop-flip-vertical = Flip Vertical
    .description = Mirror the frame top to bottom
milkdrop-choose = Choose Preset
milkdrop-picker-title = Choose Preset
milkdrop-picker-backdrop = Backdrop
milkdrop-picker-host = Picking for { $host }
milkdrop-view-tree = Folders
milkdrop-view-grid = Grid
milkdrop-nested = Nested
    .description = Include the presets in subfolders
milkdrop-locate-current = Go to Active
milkdrop-load-preset = Load Preset
milkdrop-unfavorite = Remove from Favorites
milkdrop-reveal-folder = Reveal Folder
milkdrop-show-controls = Show Controls
    .description = Show Previous, Next, Random and the favourite star over the frame while the pointer is on the panel
milkdrop-preset-ambient = Ambient
milkdrop-preset-party = Party
milkdrop-preset-browse = Browse
milkdrop-preset-low-power = Low Power

## mini-

mini-tip-back = Back to the full layout
mini-tip-shrink = Shrink to the mini player

## model-

model-summary-dsp-timbre-1 = A quick built-in extractor that describes timbre and loudness from the signal itself
model-summary-panns-cnn10 = A neural network trained on everyday sounds; slower, but tells styles and instruments apart better

## oscilloscope-

oscilloscope-channels = Channels
    .description = One mixed trace, both channels overlaid, or each in its own lane
oscilloscope-channels-mono = Mono
oscilloscope-channels-overlay = Overlay
oscilloscope-channels-split = Split
oscilloscope-fill = Fill
    .description = Shade the area between the trace and the center line
oscilloscope-gain = Gain
    .description = Vertical scale of the trace
oscilloscope-gradient-mode = Gradient Mode
    .description = Where the trace takes its colors from
oscilloscope-grid = Grid
    .description = Draw the graticule behind the trace
oscilloscope-hold-on-pause = Hold on Pause
    .description = Keep the standing frame while paused instead of letting the trace fall flat
oscilloscope-line-width = Line Width
    .description = Thickness of the trace
oscilloscope-persistence = Persistence
    .description = Let earlier frames linger as a fading afterglow
oscilloscope-section-trace = Trace
oscilloscope-trigger = Trigger
    .description = Start each frame on a rising or falling edge to hold the wave still
oscilloscope-trigger-falling = Falling
oscilloscope-trigger-level = Trigger Level
    .description = Level the signal must cross to start a frame
oscilloscope-trigger-off = Off
oscilloscope-trigger-rising = Rising
oscilloscope-window = Window
    .description = Milliseconds of sound shown across the panel
oscilloscope-preset-phosphor = Phosphor
oscilloscope-preset-sweep = Sweep
oscilloscope-preset-zoom = Zoom
oscilloscope-preset-stereo = Stereo

## output-

output-detail-badge = Badge
output-detail-compact = Compact
output-detail-expanded = Expanded
output-detail-label = Detail
    .description = How much the panel shows: a badge, one line, or every detail
output-device-name = Device Name
    .description = Name the running device in the headline
output-file-rate = File Rate
    .description = Also give the playing file's own rate when nothing converts it
output-mode-exclusive = Exclusive
output-mode-shared = Shared
output-no-output = No output
output-nothing-playing = Nothing playing
output-pick-another-device = Pick another device, or turn exclusive off
output-headline-numbers = { $rate } Hz, { $channels } ch, { $format }
output-headline = { $mode }, { output-headline-numbers }
output-headline-device = { $mode } on { $device }, { output-headline-numbers }
output-fell-back-to-shared = Exclusive fell back to shared: { $why }
output-replaygain-levelling = ReplayGain is levelling this file by { $db } dB
output-replaygain-short = ReplayGain { $db } dB
output-rate-resampled = The playing file is { $rate } Hz, resampled to reach the device
output-rate-resampled-short = { $rate } Hz file resampled
output-rate-native = The playing file is { $rate } Hz, so nothing is resampling it
output-rate-native-short = { $rate } Hz file, no resampling
output-start-track-hint = Start a track to see the format the device accepted
output-title = Output

## overlay-

overlay-dim = Dim
    .description = How hard the main panel dims under the revealed overlay
overlay-title = Overlay
overlay-toggle = Toggle overlay
    .description = Reveal or hide the overlay panel

## pace-

pace-under-a-minute = under a minute
pace-minutes =
    { $count ->
            [one] about a minute
           *[other] about { $count } minutes
        }
pace-hours =
    { $count ->
            [one] about an hour
           *[other] about { $count } hours
        }
pace-half-hours = about { $value } hours
pace-days =
    { $count ->
            [one] about a day
           *[other] about { $count } days
        }
pace-workers =
    { $count ->
            [one] { $count } worker
           *[other] { $count } workers
        }

## panel-

panel-settings = Panel Settings
panel-settings-window-title = zyv - { $kind } settings
panel-menu-label = Panel
panel-save-as-preset = Save As Preset
panel-rename = Rename
    .description = Give this panel a name of its own
panel-rename-name = Name
panel-rename-note = Shown as the panel's tab; empty goes back to the built-in name
panel-rename-hint-after = to rename
panel-rename-window-title = zyv - rename { $kind }
panel-save-preset-window-title = zyv - save { $kind } as preset
panel-was-closed = This panel was closed
panel-reset = Reset
    .description = Put these settings back to their defaults
panel-inverse = Inverse
panel-apply-song-theme = Apply Song Theme
panel-page-appearance = Appearance
panel-page-behavior = Behavior
panel-page-shader = Shader
panel-section-placement = Placement
panel-section-size = Size
panel-section-opacity = Opacity
panel-section-frame = Frame
panel-section-colors = Colors
panel-section-font = Font
panel-section-slider = Slider
panel-section-shader = Shader
panel-section-signals = Signals
panel-section-slots = Slots
panel-awaiting-approval = Awaiting Approval
panel-size-off = Off
panel-locked = Locked
    .description = Pin this panel so it cannot be dragged or rearranged
panel-drag-anchor = Drag Anchor
    .description = Dragging anywhere on this panel moves its window while clicks still reach its controls; for layouts without window decorations
panel-slot-controls = Slot Controls
    .description = Show the corner buttons that swap and remove the panels this one holds
panel-min-width = Min Width
    .description = Stop a resize from squeezing this panel narrower than this
panel-max-width = Max Width
    .description = Keep this panel from stretching wider than this
panel-min-height = Min Height
    .description = Stop a resize from squeezing this panel shorter than this
panel-max-height = Max Height
    .description = Keep this panel from stretching taller than this
panel-own-opacity = Own Opacity
    .description = Give this panel a surface opacity of its own instead of the app-wide one
panel-surface-opacity = Surface Opacity
    .description = How opaque this panel's surface is
panel-margin = Margin
    .description = The space this panel keeps outside its frame, per side
panel-padding = Padding
    .description = The space inside this panel's edge, in its own background, per side
panel-rounding = Rounding
    .description = How round this panel's corners are
panel-border = Border
    .description = The line drawn along each side of this panel in the border color; 0 draws none
panel-side-top = { $label } top
panel-side-right = { $label } right
panel-side-bottom = { $label } bottom
panel-side-left = { $label } left
panel-font = Font
    .description = The panel's typeface; default follows the app font
panel-font-size = Font Size
    .description = How large this panel's text is, as a share of the app's font size
panel-slider-rounding = Slider Rounding
    .description = How round the ends of this panel's sliders are
panel-slider-knob = Slider Knob
    .description = Show a round knob on this panel's sliders
panel-surface-shader = Surface Shader
    .description = Draw a shader on this panel's surface
panel-run-when-idle = Run When Idle
    .description = Keep the shader moving while nothing plays
panel-shader-is-scene = This shader is a scene, so it fills the panel instead of drawing over it
    .description = Shown when the panel's shader is a scene
panel-dock-back = Dock Back
panel-pop-out = Pop Out
panel-close = Close
panel-duplicate = Duplicate
panel-reveal-in-browser = Reveal in File Browser
panel-play-next = Play Next
panel-add-to-queue = Add to Queue
panel-add-to-playlist = Add to Playlist
panel-remove-bookmarks =
    { $count ->
        [one] Remove Bookmark
       *[other] Remove { $count } Bookmarks
    }
panel-favourite-add = Add to Favourites
panel-favourite-remove = Remove from Favourites
    .description = Unmark the chosen tracks as favourites
panel-copy = Copy
panel-copy-title = Copy Title
panel-copy-artist = Copy Artist
panel-copy-album = Copy Album
panel-copy-filename = Copy Filename
panel-copy-path = Copy Path
panel-copy-link = Copy Link
panel-open-in-browser = Open in Browser
panel-link-missing = This has no web page
panel-link-failed = Couldn't get the link
panel-catalog-custom-controls = Custom Controls
panel-title-custom-controls = Custom Controls
panel-controls-unconfigured = Not set up yet
panel-page-layout = Layout
panel-page-view = View
panel-page-content = Content
panel-page-source = Source
panel-page-bindings = Bindings
panel-page-emitters = Emitters
panel-page-forces = Forces
panel-page-scene = Scene
panel-title-library = Library
panel-title-album-grid = Album Grid
panel-catalog-album-carousel = Album Carousel
panel-catalog-artist-grid = Artist Grid
panel-catalog-biography = Biography
panel-catalog-cover-art = Cover Art
panel-catalog-drawer = Drawer
panel-catalog-eq-widget = EQ Widget
panel-catalog-filter = Filter
panel-catalog-folder-tree = Folder Tree
panel-catalog-genre-grid = Genre Grid
panel-catalog-health-widget = Health Widget
panel-catalog-group-application = Application
panel-catalog-group-arrangement = Arrangement
panel-catalog-group-catalogue = Catalogue
panel-catalog-group-controls = Controls
panel-catalog-group-details = Details
panel-catalog-group-experimental = Experimental
panel-catalog-group-plugins = Plugins
    .description = Panels that plugins provide
panel-catalog-group-visualizers = Visualizers
panel-catalog-group-widgets = Widgets
panel-catalog-history = History
panel-catalog-bookmarks = Bookmarks
panel-catalog-stations = Stations
panel-catalog-menu = Menu
panel-catalog-metadata = Metadata
panel-catalog-oscilloscope = Oscilloscope
panel-catalog-overlay = Overlay
panel-catalog-particles = Particles
panel-catalog-playlists = Playlists
panel-catalog-queue = Queue
panel-catalog-queue-widget = Queue Widget
panel-catalog-seek = Seek
panel-catalog-slide = Slide
panel-catalog-spectrogram = Spectrogram
panel-catalog-spectrum = Spectrum
panel-catalog-stats-widget = Stats Widget
panel-catalog-status = Status
panel-catalog-track-info = Track Info
panel-catalog-vu-meter = VU Meter
panel-catalog-waveform = Waveform
panel-catalog-window-controls = Window Controls
panel-columns-description = Which track columns show
panel-headings = Headings
    .description = How the list's headings look: off, compact or expanded
panel-jump-to-playing = Jump to Playing
panel-menu-display = Display
panel-title-artists = Artists
panel-title-genres = Genres
panel-title-oscilloscope = Oscilloscope
panel-title-particles = Particles
panel-title-playback = Playback
panel-title-seek = Seek
panel-title-shader = Shader
panel-title-spectrogram = Spectrogram
panel-title-spectrum = Spectrum
panel-title-theme-toggle = Theme Toggle
    .description = A button that switches between the light and dark theme
panel-title-track-info = Track Info
panel-title-volume = Volume
panel-title-vu = VU Meter
panel-title-waveform = Waveform
panel-approve = Approve
    .description = Trust this shader source and let it run
panel-turn-off = Turn off
panel-new-playlist = New Playlist...
panel-edit-tags = Edit Tags...
panel-edit-cover = Edit Cover Art...
panel-rename-files = Rename Files...
panel-convert = Convert...
panel-catalog-drag-anchor = Drag Anchor
panel-catalog-spacer = Spacer
panel-title-art-view = Album Carousel
panel-title-artist-grid = Artist Grid
panel-title-genre-grid = Genre Grid
panel-title-biography = Biography
panel-title-cover-art = Cover Art
panel-title-drag-anchor = Drag Anchor
panel-title-drawer = Drawer
panel-title-eq-widget = EQ Widget
panel-title-filter = Filter
panel-title-folder-tree = Folder Tree
panel-title-group = Group
panel-title-history = History
panel-title-lyrics = Lyrics
panel-title-menu = Menu
panel-title-metadata = Metadata
panel-title-output = Output
panel-title-overlay = Overlay
panel-title-playlists = Playlists
panel-title-queue = Queue
panel-title-queue-widget = Queue Widget
panel-title-search = Search
panel-title-slide = Slide
panel-title-spacer = Spacer
panel-title-stats-widget = Stats Widget
panel-title-vu-meter = VU Meter
panel-title-window-controls = Window Controls
panel-title-bookmarks = Bookmarks
panel-title-health-widget = Health Widget
panel-title-stations = Stations
panel-title-status = Status
panel-title-milkdrop = Milkdrop
panel-catalog-source-browser = External Sources
    .description = Panels for browsing the external sources
panel-title-source-browser = External Sources
panel-stop-keeping = Stop Keeping { $title }
panel-stop-keeping-failed = Couldn't stop keeping { $title }

## particles-

particles-add-emitter = Add Emitter
particles-aim = Aim
particles-aim-fixed = Fixed
particles-aim-outward = Outward
particles-burst = Burst
particles-color = Color
particles-cone = Cone
particles-direction = Direction
    .description = Which way gravity pulls (0° is up, 180° is down)
particles-drag = Drag
    .description = How quickly particles slow down as they move
particles-drift = Drift
    .description = How quickly the turbulence itself moves
particles-edit-emitters = Edit Emitters
particles-emitter-label = Emitter { $index }
particles-emitter-enabled = Enabled
particles-emitter-target = Emitter Target
particles-emitters-empty = No emitters yet. Add one to start the field.
particles-glow = Glow
    .description = Give each particle a soft halo
particles-gravity = Gravity
particles-gravity-strength = Gravity Strength
    .description = How hard gravity pulls the particles along the chosen direction
particles-height = Height
particles-hold-on-pause = Hold on Pause
    .description = Freeze the scene while playback is paused
particles-length = Length
    .description = How long the emitter's line is, as a share of the panel
particles-lifetime = Lifetime
particles-position-x = Position X
particles-position-y = Position Y
particles-radius = Radius
particles-rate = Rate
particles-rotation = Rotation
particles-round-particles = Round Particles
    .description = Draw the particles as dots instead of squares
particles-scale = Scale
    .description = How large one swirl of the turbulence is
particles-section-emitters = Emitters
particles-section-medium = Medium
particles-section-particles = Particles
particles-shape = Shape
particles-shape-box = Box
particles-shape-line = Line
particles-shape-point = Point
particles-shape-ring = Ring
particles-size = Size
particles-speed = Speed
particles-trigger = Trigger
particles-trigger-continuous = Continuous
particles-turbulence = Turbulence
particles-turbulence-drift = Turbulence Drift
particles-turbulence-scale = Turbulence Scale
particles-turbulence-strength = Turbulence Strength
    .description = How hard the drifting turbulence pushes the particles about
particles-width = Width
particles-preset-fountain = Fountain
particles-preset-snowfall = Snowfall
particles-preset-embers = Embers
particles-preset-starburst = Starburst
particles-preset-swarm = Swarm

## pass-

pass-acoustic-body = Each track is decoded and described by { $model }, so similar tracks can be found and shuffled together. { $lands }
pass-acoustic-lands-database = The results go in the library database and your files are left alone.
pass-acoustic-lands-tags = The results go in the library database and, for MP3 and FLAC, into each file's own tags as well, so they're kept if the database is rebuilt. Other formats keep the database copy only.
pass-acoustic-no-weights = { $model } isn't downloaded yet, so there's nothing to describe the tracks with. Download it, or pick a weights file of your own, on the ML Models page.
pass-acoustic-title =
    { $count ->
        [one] Analyze { $count } track?
       *[other] Analyze { $count } tracks?
    }
pass-analyze = Analyze
pass-estimate-at = { $estimate } at { $workers_phrase }.
pass-estimate-button = Estimate
pass-estimating = Estimating...
pass-measure = Measure
pass-no-estimate = Nothing has run on this machine yet, so there's no estimate. Estimate times a few tracks and works the rest out from there.
pass-replaygain-body = Each file is decoded and metered so it can play at the loudness it was mastered to. Albums are measured whole where every one of their tracks is missing a gain. { $lands }
pass-replaygain-lands-database = The numbers go in the library database and your files are left alone.
pass-replaygain-lands-tags = The numbers are written back into each file's tags, where every other player reads them.
pass-replaygain-title =
    { $count ->
        [one] Measure { $count } track?
       *[other] Measure { $count } tracks?
    }
pass-tempo-body = Each track without a tempo in its tags is decoded and its beat measured. The tempos are kept in the library database; the files aren't touched.
pass-tempo-retry-body = The tracks whose beat couldn't be measured last time are tried again.
pass-tempo-retry-title =
    { $count ->
        [one] Listen to { $count } refused track again?
       *[other] Listen to { $count } refused tracks again?
    }
pass-tempo-title =
    { $count ->
        [one] Find the tempo of { $count } track?
       *[other] Find the tempo of { $count } tracks?
    }
pass-timing = Timing a few tracks...
pass-timing-failed = Couldn't time this library: { $error }
pass-fill = Fill
pass-sortnames-body = Each artist is looked up on MusicBrainz for the Latin spelling it files under. The service allows one request a second, which sets the pace. The answers go into the library database; the files are never touched.
pass-sortnames-scope-all = Also look up names that already file in Latin
pass-romanize = Romanize
pass-romanize-body = Japanese, Chinese and Korean names get a Latin reading to sort and search by. The readings go into the library database; the files aren't touched.
pass-romanize-title =
    { $count ->
        [one] Read { $count } name into Latin letters?
       *[other] Read { $count } names into Latin letters?
    }
pass-romanize-skips-kanji = { $kanji } of { $total } values are kanji and will be skipped until the Japanese dictionary is installed. Get it from Settings > Library.
pass-sortnames-title =
    { $count ->
        [one] Look up { $count } artist?
       *[other] Look up { $count } artists?
    }
pass-workers = Workers
    .description = How many tracks are worked on at once; more finish sooner but load the computer harder

## picker-

picker-no-matches = No matches
    .description = Shown when the search hides every entry
picker-choose-folder = Choose a Folder

## playback-

playback-item-previous = Previous
playback-item-seek-back = Seek Back
playback-item-play = Play
playback-item-seek-forward = Seek Forward
playback-item-next = Next
playback-item-stop = Stop
playback-item-volume = Volume
playback-item-loop = Loop
playback-item-shuffle = Shuffle
playback-item-continue = Continue
playback-item-crossfade = Crossfade
playback-item-random = Random
playback-item-stop-after = Stop After
playback-item-ab-repeat = A-B Repeat
playback-item-favourite = Favourite
playback-item-rating = Rating
playback-sleep-15 = Stop after 15 minutes
playback-sleep-30 = Stop after 30 minutes
playback-sleep-60 = Stop after an hour
playback-sleep-90 = Stop after 90 minutes
playback-sleep-off = No sleep timer
playback-sleep-off-remaining = Cancel sleep timer ({ $minutes } min left)
playback-sleep-tip = Sleep timer
playback-sleep-tip-remaining = Sleep timer, { $minutes } min left
playback-buttons = Buttons
    .description = Drag along the bar to reorder; drag between the rows, or use a chip's x and plus, to hide and show
playback-continue-down-list = Keep playing, on down the list
playback-continue-off = Keep playing off
playback-continue-weighted = Keep playing, never played first
playback-crossfade-inside-albums = Inside Albums
playback-crossfade-off = Crossfade off
playback-crossfade-tip = Crossfade { $length }
playback-highlight-circle = Circle
playback-highlight-square = Square
playback-hold-draw = { $tip }. Hold to pick a draw
playback-hold-length = { $tip }. Hold to pick a length
playback-ab-clear = Clear A-B
playback-ab-set-a = Set A
playback-ab-set-b = Set B
playback-ab-tip-a = A at { $a }. Press again to mark B
playback-ab-tip-looping = Repeating { $a } to { $b }
playback-ab-tip-off = Mark the start of a section to repeat
playback-hold-order = { $tip }. Hold to pick an order
playback-loop-off = Loop off
playback-loop-queue = Loop the queue
playback-loop-track = Loop this track
playback-menu-ab-repeat = A-B Repeat Button
playback-menu-continue = Continue Button
playback-menu-crossfade = Crossfade Button
playback-menu-favourite = Favourite Button
playback-menu-random = Random Button
playback-menu-rating = Rating Stars
playback-menu-stop = Stop Button
playback-menu-stop-after = Stop After Button
playback-menu-volume = Volume Button
playback-pause = Pause
playback-play-highlight = Play Highlight
    .description = The play button's accent fill: a circle, a soft square, or none
playback-random-tip-random = Play a random track
playback-random-tip-similar = Play a track like this one
playback-seek-back-tip = Back 10 seconds
playback-seek-forward-tip = Forward 10 seconds
playback-shuffle-off = Shuffle off
playback-shuffle-on = Shuffle on, { $order } order
playback-stop-after-armed = Stop after this track, armed
playback-stop-after-tip = Stop after this track
playback-stop-tip = Stop and unload the track
playback-volume-tip-muted = Unmute, { $percent }%. Right-click for the slider
playback-volume-tip-unmuted = Mute, { $percent }%. Right-click for the slider
playback-preset-minimal = Minimal
playback-preset-practice = Practice
playback-preset-discovery = Discovery

## player-

player-stream-refused = Skipped a track: { $reason }
player-stream-unreachable = Couldn't reach { $name }: { $reason }

## playlist-

playlist-create-not-savable = Name the playlist to save it
playlist-create-placeholder = Playlist name
playlist-create-rename-title = Rename Playlist
playlist-create-title = New Playlist
playlist-create-window-title = zyv - { $verb }

## playlists-

playlists-art-description = The expanded headings' cover tile
playlists-line-height-description = One heading line; it draws inside the rows the block already has, so shrinking a line opens space instead of growing the block
playlists-meta-line = Meta Line
playlists-meta-line-description = What the second row under it shows, the same way
playlists-name-line = Name Line
playlists-name-line-description = What the heading's first row shows, left to right; a spacer or divider splits the sides
playlists-columns = Which track columns show beside the title
playlists-delete = Delete Playlist
playlists-edit-query = Edit Query...
playlists-empty = No playlists yet, add tracks or use New Playlist
playlists-export-tooltip = Export Playlist
playlists-export-failed = Could not save the file: { $reason }
playlists-headings = Headings
    .description = How the playlists' headings look
playlists-import-tooltip = Import Playlist
playlists-import = Import Playlist...
playlists-imported-fallback = Imported
playlists-new = New Playlist...
playlists-new-smart = New Smart Playlist...
playlists-refuse-drag-out = Tracks in a smart playlist can't be dragged out
playlists-refuse-edit-query = Edit the query to change what a smart playlist holds
playlists-refuse-smart-source = A smart playlist takes its tracks from its query
playlists-remove =
    { $count ->
        [one] Remove from Playlist
       *[other] Remove { $count } from Playlist
    }
playlists-rename = Rename...
playlists-reverse-tooltip = Reverse Order
playlists-title = Playlists
playlists-preset-albums = Albums
playlists-preset-classic = Classic
playlists-preset-covers = Covers
playlists-preset-minimal = Minimal

## plugin-

plugin-action-run = Run
plugin-action-done = { $action } finished
plugin-action-failed = { $action } failed
plugin-action-stopped = { $action } stopped
plugin-action-show-in-folder = Show in Folder
plugin-action-open-link = Open Link
plugin-action-by-client = { $action }, run by an MCP client

## position-

position-bound-streaming = Not available while streaming

## preset-

preset-save = Save Preset
preset-save-name = Preset Name
preset-save-replaces = Replaces the preset this workspace already calls { $name }
preset-save-hint-after = to save
preset-back-from = Add it back from
preset-back-add-panel = Add Panel
preset-back-then = then
preset-back-presets = Presets
preset-back-tail = in any panel menu. Presets belong to this workspace only; another workspace won't have them.
preset-back-tail-global = in any panel menu. Global presets show up in every workspace.
preset-group-builtin = Built In
preset-group-global = Global
preset-group-workspace = This Workspace
preset-group-other = From { $workspace }
preset-none-for-kind = No presets for this panel yet
preset-reset = Reset
preset-save-scope = Save To
    .description = Global presets show up in every workspace and carry their shaders with them
preset-scope-workspace = This Workspace
preset-scope-global = Global
preset-save-replaces-global = Replaces the global preset already called { $name }

## query-

query-search = Search
query-search-box = Search Box
    .description = Show the search box; the query only applies while it shows
query-source = Search Source
    .description = Follow the shared search query, filter by this panel's own box, or show what another panel has selected
query-source-shared = Shared
query-source-own = Own
query-source-selection = Selection
query-show-search-box = Show Search Box
    .description = Show the panel's own search box
query-own-query = Own Query
query-shared-query = Shared Query

## queue-

queue-clear = Clear Queue
queue-empty = Queue is empty
queue-headings = Headings
    .description = How the queue's headings look
queue-play-now = Play Now
    .description = Play this entry now
queue-remove =
    { $count ->
        [one] Remove from Queue
       *[other] Remove { $count } from Queue
    }
queue-title = Queue
queue-preset-albums = Albums
queue-preset-detailed = Detailed
queue-widget-always-modal = Always Open as a Modal
    .description = Open the queue in a modal every time, instead of jumping to a queue panel that is already open
queue-widget-clear-queue = Clear Queue
queue-widget-more = +{ $count } more
queue-widget-open-on-click = Open Queue on Click
    .description = Click the widget to jump to an open queue panel, or open the queue in a window when none is up
queue-widget-section-click = Click
queue-widget-title = Queue Widget
queue-widget-up-next = Up Next

## quick-

quick-play-comfortable-rows = Comfortable Rows
    .description = Give each result more height
quick-play-cover = Cover
    .description = Show a cover thumbnail at the left of each result
quick-play-duration = Duration
    .description = Show each result's length on the right
quick-play-search-placeholder = Search the library
quick-play-subtitle = Subtitle
    .description = Show the artist and album under each result
quick-play-syntax-absent = Rows with no value at all
    .example = -year
quick-play-syntax-exclude = Everything but the matches
    .example = -genre:rock
quick-play-syntax-field = Pin one field, quote a value with spaces
    .example = artist:"Cobalt Fox"
quick-play-syntax-free = Match the title, artist, album artist, album, or genre
    .example = cobalt fox
quick-play-syntax-numeric = Compare a number; plays:0 and added:<90d work the same way
    .example = rating:>=4
quick-play-syntax-title = Search Syntax
quick-play-syntax-year = Digits, so a prefix takes the whole decade
    .example = year:199
quick-play-tag-album = Album
quick-play-tag-artist = Artist

## route-

route-header = Route
route-signal = Signal
    .description = Which shared signal this route follows; tuning it here tunes every route on it
route-new-signal = New Signal
route-shared-note = Shared by every route on this signal
route-signal-gone = This route's signal is gone; the knob holds its slider value until another is picked above.
route-range-note = Range for this parameter only
route-quiet = Quiet
    .description = What the knob reads at silence, as a share of its own setting
route-loud = Loud
    .description = What it reads at full signal; 100% is the slider's own value, below Quiet modulates down
route-slot = Slot
    .description = Which of the shader's sixteen signal slots this route fills
route-slot-quiet-description = What the slot reads at silence
route-slot-loud-description = What it reads at full signal; below Quiet runs the slot backwards
route-slot-signal-description = Which shared signal this route follows
route-slot-signal-gone = This route's signal is gone; the slot reads zero until another is picked.
route-add = Add Route
    .description = Bind this slot to a signal
route-unrouted = Unrouted
route-nothing-routed = Nothing routed: every slot reads zero until a route feeds it a signal. A shader can name its slots with `// @slot 0: bass` comments and the names show up here.
route-all-slots-routed = All sixteen slots are routed. Point one somewhere else or delete it to add another.
route-pick-slot = Pick a slot
route-pick-signal = Pick a signal
route-no-signal = no signal
route-no-signals-yet = There are no signals to follow yet. Make one and it shows up here; until then the slot reads zero.
route-open-signals = Open Signals
route-create-signal = Create New Signal

## search-

search-seed-caption = { $source }: { $count }
search-window-title = zyv - Power Search
search-chips-below = Below
search-chips-inline = Inline
search-filter-chips = Filter Chips
search-placeholder = Search the library

## seek-

seek-item-elapsed = Elapsed
seek-item-strip = Strip
seek-item-ending = Ending
seek-item-duration = Duration
seek-ending = Ending
    .description = Count down the time left or show the full length
seek-ending-remaining = Remaining
seek-ending-total = Total
seek-playhead = Playhead
    .description = Span the strip's full height, hug the line, or hide it
seek-playhead-full = Full
seek-playhead-line = Line
seek-playhead-max-height = Playhead Max Height
    .description = Cap the full playhead, centered on the line; 0 fills the panel
seek-playhead-off = Off
seek-playhead-width = Playhead Width
    .description = The moving position marker's width
seek-rounding = Rounding
    .description = The line's corner radius, up to a pill at half the thickness
seek-scrobble-marker = Scrobble Marker
    .description = A thin line where the track counts as scrobbled to Last.fm
seek-bookmarks = Bookmarks
    .description = The playing track's bookmarks as chevrons under the line: click one to jump there, right-click to edit it
seek-show-timings = Show Timings
seek-dash-length = Dash Length
    .description = The lead-in dash's length, with a gap the same size after it
seek-lead-in = Buffer Lead-in
    .description = How the part of a station's buffer that hasn't filled yet is drawn, the stretch left of the tape
seek-lead-in-dashed = Dashed
seek-lead-in-faint = Faint
seek-lead-in-hidden = Hidden
seek-lead-in-sweep = Lead-in Sweep
    .description = A gradient that travels along the part that hasn't filled yet, the way a loading bar's does
seek-section-live = Live
seek-thickness = Thickness
    .description = The track line's height
seek-preset-hairline = Hairline
seek-preset-stacked = Stacked
seek-preset-pill = Pill

## settings-

settings-language = Language
    .description = The language of every window, menu and message
    .keywords = translation locale language
settings-language-system = (System Language)
settings-language-search = Search languages
    .description = Type to narrow the list of languages
settings-window-title = zyv - Settings
settings-search-no-matches = Nothing matches "{ $text }"
    .description = Shown when no setting matches the search
settings-search-scope = Search only the open page
    .description = Limit the search to the page that is open
settings-page-appearance = Appearance
settings-page-application = Application
settings-page-audio = Audio
settings-page-development = Development
settings-page-integrations = Integrations
settings-page-keymap = Keymap
settings-page-library = Library
settings-page-mcp = MCP
settings-page-ml-models = ML Models
settings-page-playback = Playback
settings-page-plugins = Plugins
settings-page-providers = Providers
settings-page-radio = Radio
settings-page-shader = Shader
settings-page-storage = Storage
settings-page-workspace = Workspace
settings-appearance-backdrop-all-windows = All Windows
    .description = Let the backdrop show through child windows too, not just the main one
settings-appearance-backdrop-strength = Backdrop Strength
    .description = How strongly the desktop wallpaper shows through behind the panels
settings-appearance-milkdrop-beat-sensitivity = Beat Sensitivity
    .description = How readily the backdrop hears a beat; higher values react to softer hits
settings-appearance-milkdrop-color = Color
    .description = Where the backdrop takes its colours from: the preset, the theme, the palette or the playing cover
settings-appearance-milkdrop-duration = Preset Duration
    .description = How long each preset plays before the backdrop moves to the next one
settings-appearance-milkdrop-enabled = Milkdrop Backdrop
    .description = Draw a Milkdrop visual behind the whole window while music plays
settings-appearance-milkdrop-error-title = The Milkdrop backdrop couldn't start
settings-appearance-milkdrop-fade-duration = Fade Time
    .description = How long the backdrop takes to fade out on pause or stop and back in on play
settings-appearance-milkdrop-flip-horizontal = Flip Horizontal
    .description = Mirror the backdrop left to right
settings-appearance-milkdrop-flip-vertical = Flip Vertical
    .description = Mirror the backdrop top to bottom
settings-appearance-milkdrop-fps = Frame Rate
    .description = How many frames a second the backdrop draws; lower rates cost less
    .keywords = frame rate framerate smoothness
settings-appearance-milkdrop-hard-cuts = Hard Cuts
    .description = Let a strong beat switch straight to the next preset
settings-appearance-milkdrop-idle = When Idle
    .description = What the backdrop does while playback is paused or stopped
settings-appearance-milkdrop-locked = Lock Preset
    .description = Stay on the preset showing now instead of moving on
settings-appearance-milkdrop-preset = Preset
    .description = The preset the backdrop shows now; choose another or mark it as a favourite
settings-appearance-milkdrop-rotation = Rotation
    .description = Which presets Next, Previous and the timed switch walk through
settings-appearance-milkdrop-scale = Render Scale
    .description = The resolution the backdrop renders at, as a share of the window; lower is cheaper
settings-appearance-milkdrop-strength = Strength
    .description = How opaque the backdrop is over the window background
settings-appearance-border = Border
    .description = The border width every panel inherits, per side
settings-appearance-chrome-side = Window Button Side
    .description = Which end of zyv's own titlebar the buttons sit at; drawn where the compositor refuses to decorate a window, and on bare child windows
settings-appearance-chrome-side-left = Left
    .description = Put the window buttons at the left end of the title bar
settings-appearance-chrome-side-right = Right
    .description = Put the window buttons at the right end of the title bar
settings-appearance-chrome-style = Window Button Style
    .description = How the buttons on zyv's own titlebar draw; drawn where the compositor refuses to decorate a window, and on bare child windows
settings-appearance-cjk-fonts-note = Chinese, Japanese and Korean text falls back to a slow font. Install a CJK font package: fonts-noto-cjk on Debian and Ubuntu, google-noto-sans-cjk-fonts on Fedora, noto-fonts-cjk on Arch, noto-sans-cjk-fonts on openSUSE
settings-appearance-cjk-fonts-title = No regular-weight CJK font found
settings-appearance-colors-locked-note = Song theming is on, so the playing track drives these colors and export saves them. Turn it off above to edit them
settings-appearance-design-mode = Design Mode
    .description = Unlock the layout so panels can be moved, split and rearranged
settings-appearance-font = Font
    .description = The typeface for the whole program's text
settings-appearance-font-size = Font Size
    .description = The base text size every window scales from
    .keywords = text scale zoom
settings-appearance-hide-menubar = Hide Menubar
    .description = Hide the menu bar; press Alt to bring it back
settings-appearance-inverse-from-dark = Inverse From Dark Theme
    .description = Derive this theme's palette from the dark theme's colours
settings-appearance-inverse-from-light = Inverse From Light Theme
    .description = Derive this theme's palette from the light theme's colours
settings-appearance-keep-theme = Keep Theme
    .description = Don't let song theming swap between the light and dark theme
settings-appearance-margin = Margin
    .description = The space every panel keeps outside its frame, per side
settings-appearance-os-decorations = OS Decorations
    .description = Use the desktop's own title bar and window frame
settings-appearance-bare-child-windows = Bare Child Windows
    .description = Open child windows such as settings and pop-outs without a title bar
settings-appearance-child-titlebar = Child Window Titlebar
    .description = Give bare child windows a slim title bar with a close button
settings-appearance-padding = Padding
    .description = The space every panel keeps between its frame and its content, per side
settings-appearance-palette-export = Export
    .description = Save the colours shown here to a palette file
settings-appearance-palette-import = Import
    .description = Load a palette file into the theme being edited
settings-appearance-panel-seams = Panel Seams
    .description = Draw thin dividers between neighbouring panels
settings-appearance-resize-border = Resize Border
    .description = Let bare windows be resized by dragging their edges
settings-appearance-rounding = Rounding
    .description = How round every panel's corners are
settings-appearance-section-colors = Colors
    .description = The palette of the theme in force, colour by colour
settings-appearance-section-frame = Frame
    .description = Margins, padding, borders and rounding every panel inherits
settings-appearance-section-interface = Interface
    .description = Menus, window buttons and title bars
settings-appearance-section-milkdrop = Milkdrop Backdrop
    .description = A Milkdrop visual drawn behind the whole program while music plays
settings-appearance-section-theming = Theming
    .description = Light or dark, and whether the playing cover tints the colours
settings-appearance-section-transparency = Transparency
    .description = How much of the desktop shows through the window
settings-appearance-section-typography = Typography
    .description = The font and text size of the whole program
settings-appearance-slider-knob = Slider Knob
    .description = Show a round knob on sliders
settings-appearance-slider-rounding = Slider Rounding
    .description = How round the ends of slider tracks are
settings-appearance-song-theming = Song Theming
    .description = Tint the accent colours from the playing track's cover art
settings-appearance-surface-opacity = Surface Opacity
    .description = How opaque the panel surfaces are
settings-appearance-theme = Theme
    .description = Dark, light, or follow the system. The palette the app renders is the one the color editor targets
    .keywords = dark light mode colors
settings-appearance-theme-dark = Dark
    .description = Always use the dark palette
settings-appearance-theme-light = Light
    .description = Always use the light palette
settings-appearance-theme-system = System
    .description = Follow the desktop's light or dark setting
settings-application-check-updates = Check for Updates
    .description = Look for a new release of zyv at start-up
settings-application-prerelease-updates = Include Release Candidates
    .description = Offer release candidates, the previews published ahead of a release for testing; a candidate build always sees the next one either way
settings-application-download-updates = Download Updates
    .description = Download a new release in the background so it is ready to install
settings-application-enable-ai = Enable AI Features
    .description = Turn on MCP support and the model downloads; their pages join the sidebar
settings-application-lock-panel-resize = Lock Panel Resize
    .description = Stop the seams between panels from being dragged
settings-application-menu-entry = App Menu Entry
    .description = A launcher entry and file associations for this AppImage, kept pointing at wherever the file lives
settings-application-portable-copying = Copying data...
    .description = Shown while the data moves between the portable folder and the usual one
settings-application-portable-mode = Portable Mode
    .description = Keep settings, library, and caches in a zyv-data folder beside the executable, so the player moves with its data. Turning it off goes back to the system folder and leaves zyv-data in place
settings-application-portable-not-writable = The app's folder is not writable
    .description = Shown when portable mode can't be turned on because the program's folder is read-only
settings-application-portable-restart-note = Applies on the next launch; this run stays on its current folder
settings-application-remain-in-tray = Remain in Tray
    .description = Closing the window keeps zyv playing in the system tray
settings-application-mini-on-top = Mini Player on Top
    .description = Keep the mini player above other windows
settings-application-section-ai = AI
    .description = MCP support and model downloads
settings-application-section-control-socket = Control Socket
    .description = The local socket other programs use to control zyv
settings-application-section-data = Data
    .description = Where zyv keeps its settings and library
settings-application-section-desktop = Desktop
    .description = How this AppImage fits into the desktop
settings-application-section-layout = Layout
    .description = How the panels of the layout behave
settings-application-section-startup = Startup
    .description = What zyv checks when it starts
settings-application-section-window = Window
    .description = How the main and mini windows behave
settings-application-socket-path = Socket Path
    .description = The path of the control socket; other programs connect here to drive zyv
settings-audio-broadcast-bitrate = Bitrate
    .description = What the MP3 encoder spends per second of stream
settings-audio-broadcast-enable = Stream to Icecast
    .description = Send what plays to an Icecast server as a live stream
settings-audio-broadcast-host-placeholder = icecast host
settings-audio-broadcast-login = Source Login
    .description = The source user name and password the server expects
settings-audio-broadcast-mount = Mount
    .description = The mount point listeners tune in to, and the name the stream advertises
settings-audio-broadcast-name-placeholder = Stream name
settings-audio-broadcast-password-placeholder = Source password
settings-audio-broadcast-port-invalid = { $text } is not a port number from 0 to 65535, so the server is reached on 8000
settings-audio-broadcast-server = Server
    .description = The host name and port of the Icecast server
settings-audio-broadcast-user-placeholder = source
settings-audio-crossfade = Crossfade
    .description = How long one track fades into the next; zero plays them gaplessly
settings-audio-equalizer-note = Shape the sound with the bands of the equalizer, from bass to treble
settings-audio-exclusive-mode = Exclusive Mode
    .description = Take the output device for zyv alone, so nothing else mixes or resamples the sound
settings-audio-fade-inside-albums = Fade Inside Albums
    .description = Crossfade between tracks of the same album too, instead of playing them gaplessly
    .keywords = crossfade gapless transition
settings-audio-open-equalizer = Open Equalizer
    .description = Open the equalizer window
settings-audio-output-buffer = Output Buffer
    .description = How much audio is queued for the device; larger buffers avoid dropouts, smaller ones answer sooner
settings-audio-output-buffer-default = Default (10 ms)
    .description = Let the output use its usual 10 ms period
settings-audio-output-device = Device
    .description = The device zyv plays through
    .description-default = The system default follows whatever the desktop is set to
    .description-linux = Exclusive claims a card straight from the kernel, so the list is sound cards rather than the desktop's outputs. Bluetooth and other sound-server devices have no card to claim and only show with exclusive off
    .description-other = Exclusive output needs direct access to a sound card, which this system does not offer; the list shows the desktop's outputs
settings-audio-output-device-system-default = System Default
    .description = Play through whatever device the desktop is set to
settings-audio-output-experimental-badge = Experimental
    .description = Marks an output option that may not work on every device
settings-audio-output-experimental-tooltip = This option is still experimental and may not work with every device
settings-audio-output-format = Output Format
    .description = The sample format sent to the device
settings-audio-output-format-f32 = 32-bit float
settings-audio-output-format-s16 = 16-bit integer
settings-audio-output-format-s32 = 32-bit integer
settings-audio-output-format-widest = Widest the device takes
settings-audio-output-issue-tooltip = The output reported a problem; see the status above
settings-audio-output-mode-exclusive = Exclusive
settings-audio-output-mode-shared = Shared
settings-audio-output-not-built = Not available in this build
    .description = Shown when this build of zyv has no support for the chosen output
settings-audio-output-rate-follow = Follow the file
    .description = Send each track at its own sample rate, with no resampling
settings-audio-output-sample-rate = Sample Rate
    .description = The rate the device runs at; tracks at other rates are resampled to it
settings-audio-output-status-error-hint = Pick another device, or turn exclusive off
settings-audio-output-status-error-title = No output
settings-audio-output-status-idle-hint = The output opens when playback starts
settings-audio-output-status-idle-title = Nothing playing
settings-audio-replaygain-level-by = Level By
    .description = Even out loudness per track, per album, or not at all
settings-audio-replaygain-measure-missing-button = Measure Missing
    .description = Measure the tracks that have no ReplayGain values yet
settings-audio-replaygain-measure-new = Measure New Files
    .description = Measure the loudness of files as they join the library
settings-audio-replaygain-measuring-progress = Measuring { $done } of { $total }
    .description = How far the loudness measurement has got
settings-audio-replaygain-measuring-start = Starting the measurement...
    .description = Shown while the measurement counts the tracks to measure
settings-audio-replaygain-mode-album = Album
settings-audio-replaygain-mode-off = Off
settings-audio-replaygain-mode-track = Track
settings-audio-replaygain-preamp = Preamp
    .description = Extra gain added on top of the ReplayGain adjustment
    .keywords = gain loudness volume boost
settings-audio-replaygain-save = Save Measured Gains
    .description = Where measured gains go: the library database, or the files' own tags
settings-audio-replaygain-status-measured = All { $total } tracks have a gain; { $measured } were measured
settings-audio-replaygain-status-tagged = All { $total } tracks have a gain from their tags
settings-audio-replaygain-untagged = Untagged Files
    .description = The gain applied to tracks that carry no ReplayGain values
settings-audio-section-broadcast = Broadcast
    .description = Stream what plays to an Icecast server
settings-audio-section-equalizer = Equalizer
    .description = Tone shaping across the frequency bands
settings-audio-section-output = Output
    .description = The device, format and rate zyv plays through
settings-audio-section-playback = Playback
    .description = Transport, crossfade and gapless playback
settings-audio-section-replaygain = ReplayGain
    .description = Loudness levelling from measured gains
settings-audio-transport = Transport
    .description = Play, pause, seek and pick a random track from here
settings-integrations-discord-enable = Enable Rich Presence
    .description = Show what you're listening to on your Discord profile
settings-integrations-discord-first-line = First Line
    .description = The pattern of the first line of the status, such as the title
settings-integrations-discord-hover-line = Artwork Tooltip
    .description = The pattern of the text shown when hovering the cover art
settings-integrations-discord-line-off = Empty, so the card leaves this line off
settings-integrations-discord-line-preview = Preview: { $line }
    .description = How the line reads for the playing track
settings-integrations-discord-second-line = Second Line
    .description = The pattern of the second line of the status, such as the artist and album
settings-integrations-discord-show-lastfm = Show Last.fm Button
    .description = Add a button linking to the track on Last.fm
settings-integrations-discord-show-youtube = Show YouTube Button
    .description = Add a button that searches for the track on YouTube
settings-integrations-discord-status-line = Status Line
settings-integrations-discord-status-line-app = App name
settings-integrations-discord-status-line-first = First line
settings-integrations-discord-status-line-second = Second line
settings-integrations-ffmpeg-binary = FFmpeg Binary
    .description = The ffmpeg program used to convert tracks; leave empty to use the one on the path
settings-integrations-ffmpeg-fail-note = Check the path, or install ffmpeg from your distribution's packages
settings-integrations-ffmpeg-fail-title = ffmpeg didn't run
settings-integrations-ffmpeg-missing-note = Converting tracks needs ffmpeg. Install it from your distribution's packages, or set its path above
settings-integrations-ffmpeg-missing-note-flatpak = Converting tracks needs ffmpeg. Put an ffmpeg binary in zyv's data folder and set its path above
settings-integrations-ffmpeg-missing-title = ffmpeg isn't installed
settings-integrations-ffmpeg-ok-note = ffmpeg works; tracks can be converted
settings-integrations-ffmpeg-reveal = Reveal Data Folder
    .description = Open zyv's data folder, where a bundled ffmpeg binary goes
settings-integrations-ffmpeg-test = Test
    .description = Run the ffmpeg binary once to check that it works
settings-integrations-lastfm-api-key-row = API Key
    .description = The API key of your own Last.fm application, used instead of the built-in one
settings-integrations-lastfm-hearts =
    { $n ->
        [one] { $n } heart
       *[other] { $n } hearts
    }
    .description = A count of loved tracks
settings-integrations-lastfm-import-loved = Import Loved Tracks
    .description = Mark the tracks you loved on Last.fm as favourites in the library
settings-integrations-lastfm-import-plays = Import Play Counts
    .description = Add your Last.fm play counts to the library's listening history
settings-integrations-lastfm-import-plays-button = Import Plays
    .description = Start importing play counts from Last.fm
settings-integrations-lastfm-intro-builtin = Connect your Last.fm account: authorize zyv in the browser and played tracks scrobble to it
    .description = How the Last.fm connection works
settings-integrations-lastfm-intro-custom = Connect your Last.fm account with your own API key and secret: authorize zyv in the browser and played tracks scrobble to it
    .description = How the Last.fm connection works with your own API key
settings-integrations-lastfm-key-placeholder = API key
settings-integrations-lastfm-love-failed = Last one failed: { $error }
settings-integrations-lastfm-love-pending = { $hearts } waiting to send
    .description = Loved tracks not yet sent to Last.fm
settings-integrations-lastfm-love-pending-failed = { $hearts } waiting to send, last attempt: { $error }
settings-integrations-lastfm-secret-placeholder = Shared secret
settings-integrations-lastfm-secret-row = Shared Secret
    .description = The shared secret of your own Last.fm application
settings-integrations-lastfm-status-elsewhere = Connected on another install of zyv; each one authorizes under its own api identity, so connect this one too
settings-integrations-librefm-intro = Connect your Libre.fm account: authorize zyv in the browser and played tracks scrobble to it once they cross the threshold
    .description = How the Libre.fm connection works
settings-integrations-listenbrainz-get-token = Get Token
    .description = Open the ListenBrainz settings page where your user token is shown
settings-integrations-listenbrainz-intro = Paste the user token from your ListenBrainz settings page; listens are sent once a play crosses the threshold
    .description = How the ListenBrainz connection works
settings-integrations-listenbrainz-token-placeholder = Token
settings-integrations-listenbrainz-token-row = User Token
    .description = The user token that lets zyv submit listens to your ListenBrainz account
settings-integrations-love-favourites = Love Favourites
    .description = Love a track on Last.fm when you mark it as a favourite, and unlove it when you unmark it
settings-integrations-scrobble-connect = Connect
    .description = Authorize zyv in the browser
settings-integrations-scrobble-disconnect = Disconnect
    .description = Forget the account; nothing more is scrobbled to it
settings-integrations-scrobble-finish-connecting = Finish Connecting
    .description = Finish once you've authorized zyv in the browser
settings-integrations-scrobble-reconnect = Reconnect
    .description = Authorize zyv in the browser again
settings-integrations-scrobble-status-checking = Checking the token
settings-integrations-scrobble-status-confirming = Confirming...
settings-integrations-scrobble-status-connected = Connected as { $username }
settings-integrations-scrobble-status-failed = Connection failed: { $error }
settings-integrations-scrobble-status-invalid = { $service } rejected that token
settings-integrations-scrobble-status-not-connected = Not connected
settings-integrations-scrobble-status-rejected = { $service } turned the session down; connect again
settings-integrations-scrobble-status-requesting = Requesting a token...
settings-integrations-scrobble-status-waiting = Authorize zyv in the browser, then finish connecting
settings-integrations-scrobble-threshold = Scrobble Threshold
    .description = How much of a track has to play before it counts as a listen
settings-integrations-scrobble-tracks = Scrobble Tracks
    .description = Send the tracks you play to the connected services
settings-integrations-scrobble-working = Working...
    .description = Waiting for the service to answer
settings-integrations-section-conversion = Conversion
    .description = The ffmpeg program used to convert tracks
settings-integrations-section-discord = Discord Rich Presence
    .description = Show what's playing on your Discord profile
settings-integrations-section-lastfm = Last.fm
    .description = Scrobbling, loved tracks and imports for your Last.fm account
settings-integrations-section-librefm = Libre.fm
    .description = Scrobbling to your Libre.fm account
settings-integrations-section-listenbrainz = ListenBrainz
    .description = Listens sent to your ListenBrainz account
settings-integrations-section-scrobbling = Scrobbling
    .description = Whether and when played tracks are sent to the connected services
settings-integrations-subsonic-connect = Connect
    .description = Check the server address and login, and read the server's library
settings-integrations-subsonic-credentials = Login
    .description = The account on the server; the password is kept in accounts.json, never in settings.json
settings-integrations-subsonic-name = Name
    .description = The name this server goes by in zyv; left empty, its host name is used
settings-integrations-subsonic-name-placeholder = Name
settings-integrations-subsonic-new = New Server
    .description = A server that has no name or address yet
settings-integrations-subsonic-password-placeholder = Password
settings-integrations-subsonic-remove = Remove Server
    .description = Forget this server and drop its tracks from the library
settings-integrations-subsonic-server = Server
    .description = The address of the Subsonic server, such as https://music.example.com
settings-integrations-subsonic-status-failed = Couldn't reach the server: { $error }
settings-integrations-subsonic-status-ok = Connected to { $server }
settings-integrations-subsonic-sync-count =
    { $n ->
        [one] { $n } track, last synced { $date }
       *[other] { $n } tracks, last synced { $date }
    }
settings-integrations-subsonic-sync-failed = Sync failed: { $error }
settings-integrations-subsonic-sync-never = Never synced
    .description = This server's library has not been read yet
settings-integrations-subsonic-sync-now = Sync Now
    .description = Ask the server what it has and bring the library in line with it; tracks it no longer lists are dropped
settings-integrations-subsonic-syncing = Syncing album { $done } of { $total }
    .description = How far the sync with the server has got
settings-integrations-subsonic-syncing-start = Syncing: asking the server for its albums...
    .description = Shown while the server is still listing its albums, before the count is known
settings-integrations-subsonic-url-placeholder = https://music.example.com
settings-integrations-subsonic-use = Use This Server
    .description = Read its library and play from it; off keeps its tracks in the library, hidden
settings-integrations-subsonic-user-placeholder = User name
settings-keymap-clash = { $chord } is also { $other }; only one of them will fire
    .description = Shown when the recorded chord is already bound to another command
settings-keymap-not-bound = Not bound
    .description = Shown for a command that has no chord
settings-keymap-recording = Press the keys
    .description = Shown while zyv waits for the new chord
settings-keymap-restore = Restore
    .description = Put this command back on the keys it ships with
settings-keymap-restore-all = Restore Every Chord
    .description = Put every command back on the keys it ships with, including any this build no longer has a row for
settings-keymap-section-defaults = Defaults
    .description = Restore the shipped chords, or undo the last reset
settings-keymap-undo = Undo
    .description = Bring back the chords the last reset threw out
settings-keymap-undo-last = Undo the Last Reset
    .description = Bring back the chords the last reset threw out, row or all
settings-library-acoustic-all-described = Every one of the { $total } tracks is described by { $label }
    .description = Shown when every track has an acoustic description
settings-library-acoustic-auto = Describe New Files
    .description = Describe files as they join the library
settings-library-acoustic-enable = Describe How Tracks Sound
    .description = Work out how each track sounds, so similar tracks can be found and shuffled together
settings-library-acoustic-extractor = Extractor
    .description = Which extractor describes the tracks: the quick built-in one or a downloaded model
settings-library-acoustic-extractor-model = Model
    .description = Describe tracks with the chosen downloaded model
settings-library-acoustic-fallback = Analyzing
    .description = Shown in place of the extractor's name when it has none
settings-library-acoustic-partial = { $label } has described { $done } of { $total } tracks
    .description = Shown while some tracks still lack an acoustic description
settings-library-acoustic-progress = { $running } is on { $done } of { $total }
    .description = How far the acoustic pass has got
settings-library-acoustic-progress-start = { $running }: working out what's missing...
    .description = Shown while the acoustic pass counts the tracks it still has to describe
settings-library-acoustic-save = Save Descriptions
    .description = Where descriptions go: the library database, or the files' own tags
settings-library-add-folder = Folder...
    .description = Add a music folder to the library
settings-library-add-subsonic = Subsonic Server...
    .description = Add a Subsonic server to the library
settings-library-col-source = Source
    .description = The heading of the sources column
settings-library-duplicates = Duplicates...
    .description = Find tracks that are in the library more than once
settings-library-embed-button = Embed Stored Metadata...
    .description = Open the window that writes stored metadata into the files
settings-library-exclude-col = Excluded
settings-library-exclude-intro = Files and folders matching these patterns stay out of the library. A pattern without a slash matches a name anywhere; one with a slash is matched from the top of each source folder. Case is ignored, and a matching folder is skipped whole.
    .description = What the exclusion patterns do and how they match
settings-library-exclude-invalid = Can't read that pattern: { $reason }
    .description = Shown when an exclusion pattern can't be read
settings-library-exclude-none = Nothing excluded
settings-library-exclude-nudge = Rescan to apply the changed patterns
    .description = Shown once the exclusion patterns differ from when the page opened
settings-library-exclude-placeholder = *.tmp or Live/**
settings-library-folder-col-albums = Albums
    .description = The heading of the albums column
settings-library-folder-col-size = Size
    .description = The heading of the size column
settings-library-folder-col-tracks = Tracks
    .description = The heading of the tracks column
settings-library-folders-intro = The folders and servers zyv reads music from
    .description = What the sources list holds
settings-library-genre-separator-nudge = Rescan to split the genres already in the library
    .description = Shown once genre splitting differs from when the page opened
settings-library-merge-case = Merge case variants
    .description = Treat names that differ only in capitalization as one artist, album or genre
settings-library-no-sources = No sources yet
    .description = Shown when the library has no folders or servers yet
settings-library-portal-hint = To give zyv direct access instead, run this command, restart zyv and add the folder again:
settings-library-portal-note = A folder picked through the portal can turn up under a new path in another session, and changes inside it may go unnoticed.
settings-library-portal-title = zyv reaches this folder through the file portal
settings-library-repair-tags = Repair Tags...
    .description = Open the tag repair window to fix damaged or badly encoded tags
settings-library-section-sources = Sources
    .description = The folders and servers the library reads from
settings-library-section-stored-metadata = Stored Metadata
    .description = Writing what the library stores back into the files
settings-library-section-tempo = Tempo Analysis
    .description = Measuring the tempo of tracks that carry none in their tags
settings-library-source-off = Off
settings-library-source-on = On
settings-library-source-synced = Synced { $date }
    .description = When the source was last synced
settings-library-split-genres = Split genres on commas and slashes
    .description = Split genre tags like "Rock/Pop" or "Jazz, Soul" into separate genres
settings-library-subsonic-add-note = Works with Navidrome, Airsonic, gonic and any other server that speaks the Subsonic API
settings-library-subsonic-add-title = Add a Subsonic Server
settings-library-tempo-auto = Time New Files
    .description = Measure the tempo of files as they join the library
settings-library-tempo-enable = Measure Tempo
    .description = Measure the tempo of tracks whose tags don't give one
settings-library-tempo-progress = Timing { $done } of { $total }
    .description = How far the tempo pass has got
settings-library-tempo-progress-start = Timing: working out what's missing...
    .description = Shown while the tempo pass counts the tracks it still has to time
settings-library-tempo-refused = . { $count } couldn't be timed
    .description = Tracks the tempo pass could not measure
settings-library-tempo-retry = Retry Refused
    .description = Try the tracks that couldn't be timed again
settings-library-tempo-status-measured = All { $total } tracks have a tempo; { $measured } were measured
settings-library-tempo-status-measured-some = { $covered } of { $total } tracks have a tempo; { $measured } were measured
settings-library-tempo-status-none = None of the { $total } tracks has a tempo yet
settings-library-tempo-status-partial = { $covered } of { $total } tracks have a tempo ({ $measured } measured); { $missing } still to time
settings-library-tempo-status-tagged = All { $total } tracks have a tempo from their tags
settings-library-tempo-status-tagged-some = { $covered } of { $total } tracks have a tempo from their tags
settings-library-unreachable-tip = This folder can't be reached right now
settings-library-watch-folders = Watch folders
    .description = Pick up changes in the library folders as they happen
    .keywords = inotify monitor rescan automatic
settings-library-watch-over-budget = Off: this library spans { $folders } folders and each needs one Linux file watch, more than the { $budget } the app will take from the system's shared budget. Rescan by hand to fold in changes
settings-library-write-stored = Write What's Stored Into the Files
    .description = Embed the lyrics, gains and descriptions the library stores into the files themselves
settings-show-readings = Show readings
    .description = Show the romanized reading under Japanese, Chinese and Korean names
settings-mcp-client-config = Client Config
    .description = Paste into an MCP client's server list (Claude Code, Claude Desktop, or any other) to let it query zyv about the library, what's playing, and the transport. zyv has to be running; the tools run over its control socket
settings-mcp-enable = Enable MCP Server
    .description = Respond to tool calls from connected MCP clients. The proxy checks this on every call, so while it's off clients are refused with the reason; the config below can be set up either way
settings-mcp-plugins = Let MCP Clients Use Plugins
    .description = Let connected clients browse and search plugins and run the actions they declare. What a plugin answers reaches the model as it is, and an action acts on the plugin's service just as picking it from a menu would. Every action a client runs shows a toast
settings-mlmodels-checking = Checking...
    .description = Shown while zyv checks the chosen model file
settings-mlmodels-choose-file = Choose File
    .description = Pick a model weights file from disk
settings-mlmodels-custom-description-empty = Point zyv at a PANNs CNN10 checkpoint of your own, as safetensors. It's read in place and named by its hash, so a second checkpoint describes the library separately rather than reusing the first one's coordinates
settings-mlmodels-download-failed = { $label } could not be downloaded: { $reason }
settings-mlmodels-downloading = Downloading { $label }: { $done } of { $total }
    .description = How far the model download has got
settings-mlmodels-stopping = Stopping the { $label } download...
    .description = Shown while the model download winds down
settings-dictionary-description = { $summary }. { $licence }
settings-dictionary-download-failed = The dictionary could not be downloaded: { $reason }
settings-dictionary-downloading = Downloading the dictionary: { $done } of { $total }
    .description = How far the dictionary download has got
settings-dictionary-heading = Romanization
settings-dictionary-not-offered = . Not offered for download in this build.
settings-dictionary-stopping = Stopping the download...
    .description = Shown while the dictionary download winds down
settings-mlmodels-fallback-model = model
    .description = Used in place of a model's name when it has none
settings-mlmodels-fallback-the-model = The model
    .description = Used at the start of a sentence in place of a model's name when it has none
settings-mlmodels-kind-custom = Custom
    .description = A model loaded from a file you chose
settings-mlmodels-kind-recommended = Recommended
    .description = The model zyv suggests for this job
settings-mlmodels-pass-stopped = The last pass stopped: { $reason }
    .description = Shown when the last analysis pass ended early
settings-mlmodels-weights-file = Weights File
    .description = The weights file of a custom model
settings-playback-continuation-continue = Continue
    .description = When the queue ends, carry on down the list it was started from, then through the rest of the library
settings-playback-continuation-off = Off
    .description = When the queue ends, playback stops
settings-playback-continuation-weighted = Weighted
    .description = When the queue ends, keep drawing from the whole library, never-played tracks first and recently heard ones last
settings-playback-keep-playing = Keep Playing
    .description = What plays once the queue runs out
settings-playback-live-buffer = Live Buffer
    .description = How far back a live stream is kept, so it can be paused and rewound.
    .keywords = stream radio latency
settings-playback-live-buffer-memory = Uses about { $low } to { $high } of memory.
    .description = The memory the live buffer takes at the usual stream bitrates
settings-playback-live-buffer-playing = { $size } for the stream playing now.
    .description = The memory the live buffer takes for the stream playing now
settings-playback-live-buffer-cap = Never more than { $cap }.
    .description = The most memory the live buffer ever takes
settings-playback-capture-album = Capture Album
    .description = The album tag written to saved songs; %station% puts the station's name there, and a blank field writes no album
settings-playback-capture-buffer-title = The live buffer is shorter than most songs
settings-playback-capture-buffer-note = The live buffer holds { $buffer }, so longer songs are saved cut short. { $default } covers most songs
settings-playback-capture-album-placeholder = Leave blank
settings-playback-capture-choose = Choose Folder...
    .description = Pick the folder saved songs go into
settings-playback-capture-enable = Save Songs From Streaming Sources
    .description = Save each song that plays from a station or stream as its own file
settings-playback-capture-caveat = Songs are split where the stream's title changes, so a song's start or end can be cut off when the station sends its titles late
    .description = Why a saved song can start or end slightly off
settings-playback-capture-folder = Capture Folder
    .description = The folder saved songs go into
settings-playback-capture-library = Add to Library
    .description = Make the capture folder a library source, so saved songs show up with the rest. Off removes them from the library, not from disk.
settings-playback-capture-library-held = The capture folder is inside { $source }, so saved songs join the library anyway
    .description = Shown when a library folder already holds the capture folder
settings-playback-capture-pattern = Capture Names
    .description = How saved songs are named and sorted into folders
settings-playback-capture-pattern-date = %date% is the day the song was saved
    .description = What the date placeholder stands for
settings-playback-capture-pattern-preview = Preview: { $name }
    .description = How a song saved now would be named
settings-playback-capture-pattern-station = %station% is the station's name
    .description = What the station placeholder stands for
settings-playback-capture-pattern-source = %source% is the stream's own name for itself
    .description = What the source placeholder stands for
settings-playback-section-capture = Capture
    .description = Saving the songs that play from streaming sources
settings-playback-play-order = Play Order
    .description = The order the queue plays in
settings-playback-rating-scale = Rating Scale
    .description = How ratings are shown and entered
settings-playback-rating-scale-numeric = 0-10
    .description = Rate from 0 to 10
settings-playback-rating-scale-stars = Stars
    .description = Rate with five stars, in half steps
settings-playback-restore-last-session = Restore Last Session
    .description = Start with the queue and position you left off at
settings-playback-section-queue = Queue
    .description = How the queue plays and what follows it
settings-playback-section-streaming = Streaming
    .description = Buffering for live streams
settings-playback-section-ratings = Ratings
    .description = How ratings are shown and entered
settings-playback-section-stepping = Stepping
    .description = How far the step commands move the play position
settings-playback-step = Step Size
    .description = How far one step moves the play position
settings-playback-step-preview = Step Preview
    .description = How much plays after each step, so you can hear where you landed
settings-playback-section-startup = Startup
    .description = What happens when zyv starts
settings-playback-shuffle-random = Random
    .description = Shuffle in plain random order
settings-playback-shuffle-similar = Similar
    .description = Shuffle so each track leads into one that sounds like it
settings-playback-unrated-dots = Unrated Dots
    .description = Show faint dots where a track has no rating yet
settings-plugins-enable = Enable Plugins
    .description = Let the plugins in the plugins folder run. Each one still has its own switch below, and runs as a program on this computer with your permissions
settings-plugins-intro = Plugins add sources, lyrics and menu actions. Each one runs as its own program; switch one on only if you trust it
    .description = What plugins are and what they can do
settings-plugins-reveal = Reveal Folder
    .description = Open the plugins folder in the file manager
settings-plugins-guide = Plugin Guide
    .description = Open the guide to writing plugins in the browser
settings-plugins-empty = No plugins yet. Drop a plugin's folder into the plugins folder
settings-plugins-standing-missing = Missing
    .description = The plugin's folder is gone from the plugins folder
settings-plugins-standing-failed = Failed
settings-plugins-standing-changed = Changed on disk
    .description = The plugin's files changed since it was switched on; it waits for your approval
settings-plugins-standing-stopped = Stopped after repeated crashes
    .description = zyv stopped the plugin after it crashed several times
settings-plugins-standing-needs = Needs { $programs }
    .description = The plugin needs programs that aren't installed
settings-plugins-failed-title = This plugin can't run
settings-plugins-sync-failed = The last sync failed
settings-plugins-scrobble = Scrobble Plays
    .description = Send what this plugin plays to your scrobblers. Offered because the plugin asks for it
settings-plugins-favourites = Sync Favourites
    .description = Mirror favourites to the plugin's service
settings-plugins-lookup = Look Up Songs With
    .description = Which plugin answers when you look up a song
settings-plugins-lookup-ask = Ask
    .description = Ask each time which plugin to use
settings-plugins-lyrics = Lyrics
    .description = Ask this plugin for its tracks' lyrics before the lyrics providers. Offered because the plugin answers them
settings-plugins-developer = Developer mode: until zyv quits, a change to this plugin's folder is approved on its own and restarts it. A change to what its manifest declares still switches it off
    .description = Approve every change to this plugin's folder on its own while zyv runs
settings-plugins-synced = Synced Collections
    .description = The plugin's collections kept in step with the library
settings-plugins-synced-none = Nothing synced yet. Switch sync on for a collection in the plugin's source browser
settings-plugins-sync-now = Sync Now
    .description = Ask the plugin for its collections again now
settings-plugins-library = In the Library
    .description = Which of the plugin's tracks join the library
settings-plugins-library-all = All of its tracks
    .description = Every track the plugin offers joins the library
settings-plugins-library-saved = Added one at a time
    .description = Only the tracks you add join the library
settings-plugins-show-in-library = Show in Library
    .description = Show this plugin's tracks in the library panels
settings-plugins-card-title = Switch on "{ $name }"?
settings-plugins-card-runs = It runs as a program on this computer with your permissions. zyv doesn't sandbox it.
    .description = What running a plugin means
settings-plugins-card-source = Adds { $label } as a source: zyv browses, searches, syncs and plays it through the plugin.
    .description = What the plugin adds as a source
settings-plugins-card-scrobbles = Asks to scrobble what it plays.
    .description = The plugin asks to scrobble
settings-plugins-card-favourites = Can favourite its tracks on its service once you switch on Sync Favourites.
    .description = The plugin can sync favourites
settings-plugins-card-lyrics = Offers lyrics for its tracks. zyv only asks once you switch them on.
    .description = The plugin offers lyrics
settings-plugins-card-actions = Adds to zyv's menus: { $actions }
    .description = The menu actions the plugin adds
settings-plugins-card-program-found = Uses { $program }, found on this computer.
    .description = A program the plugin uses, found on this computer
settings-plugins-card-program-missing = Uses { $program }, which isn't on this computer's PATH.
    .description = A program the plugin uses that isn't installed
settings-plugins-card-changed = Changed since you last switched it on:
    .description = The list of what changed since the plugin was last switched on
settings-plugins-card-unchanged = The manifest is the same as last time. Other files in the folder changed.
    .description = Shown when only files other than the manifest changed
settings-plugins-change-capability-added = New capability: { $name }
    .description = A capability the plugin now asks for
settings-plugins-change-capability-removed = Dropped capability: { $name }
    .description = A capability the plugin no longer asks for
settings-plugins-change-program = New program: { $program }
    .description = A program the plugin now uses
settings-plugins-change-scrobble-on = Now asks to scrobble
settings-plugins-change-scrobble-off = No longer asks to scrobble
settings-plugins-change-entry = Starts a different way
    .description = The plugin now starts another way
settings-plugins-change-action-added = New action: { $label }
    .description = A menu action the plugin now adds
settings-plugins-change-action-changed = Changed action: { $label }
    .description = A menu action the plugin changed
settings-plugins-switch-on = Switch On
settings-plugins-remove-title = Remove "{ $name }"?
settings-plugins-remove-body = Its tracks, synced collections and settings go. Its folder stays in the plugins folder, so delete it there to stop it showing here.
settings-plugins-remove-body-missing = Its tracks, synced collections and settings go. Its folder is already gone from the plugins folder, so it won't show here again.
    .description = What removing a plugin whose folder is gone does
settings-providers-acoustid = AcoustID
    .description = Identify tracks by their audio fingerprint
settings-providers-acoustid-key = AcoustID Key
    .description = Your AcoustID application key, needed for fingerprint lookups
settings-providers-acoustid-key-hint = Get a free key at acoustid.org/new-application
settings-providers-acoustid-key-placeholder = Application key
settings-providers-artist = Last.fm
    .description = Fetch artist pictures and biographies from Last.fm
settings-providers-deezer = Deezer
    .description = Fetch cover art and artist pictures from Deezer
settings-providers-itunes = iTunes
    .description = Fetch cover art from the iTunes store
settings-providers-lastfm-art = Last.fm
    .description = Fetch cover art from Last.fm
settings-providers-lrclib = LRCLIB
    .description = Fetch synced and plain lyrics from LRCLIB
settings-providers-lyrics-intro = Lyrics are looked up online only for tracks that have none of their own
    .description = What the lyrics providers are for
settings-providers-musicbrainz = MusicBrainz
    .description = Look up tags and releases on MusicBrainz
settings-providers-save-lyrics = Save Fetched Lyrics
    .description = Where lyrics fetched online are kept
settings-providers-save-lyrics-data-folder = Data Folder
    .description = Keep fetched lyrics in zyv's data folder
settings-providers-save-lyrics-sidecar = Sidecar File
    .description = Save fetched lyrics as an .lrc file beside the track
settings-providers-save-lyrics-tag = Tag
    .description = Write fetched lyrics into the track's tags
settings-providers-section-artist = Artist
    .description = Where artist pictures and biographies come from
settings-providers-section-cover-art = Cover Art
    .description = Where missing cover art comes from
settings-providers-section-lyrics = Lyrics
    .description = Where missing lyrics come from
settings-providers-section-metadata = Metadata
    .description = Where tag lookups come from
settings-shader-backdrop-all-windows = All Windows
    .description = Draw the backdrop shader behind child windows too
settings-shader-backdrop-enabled = Backdrop Shader
    .description = Run a music-reactive WGSL shader over the album-art backdrop, under every panel. Part of the workspace, so it travels with the look
settings-shader-backdrop-fallback-name = Backdrop
    .description = Used as the backdrop shader's name when it has none
settings-shader-backdrop-run-idle = Run While Idle
    .description = Keep the backdrop shader moving while nothing plays
settings-shader-compile-error-title = This shader didn't compile
settings-shader-legacy-note = With nothing routed the pool fills the slots in its own order: the first signal into slot 0, the second into slot 1, and so on. The first route you add takes over the whole mapping.
settings-shader-overlay-enabled = Overlay Shader
    .description = Run a music-reactive WGSL shader over the whole window. Only shaders that leave the app usable underneath are offered
settings-shader-scene-covers-window = This shader is a scene, so it covers the window rather than drawing over it. It came from a bundle or an older config; the list above only offers shaders that leave the app usable.
    .description = Shown when the chosen overlay shader is a scene
settings-shader-screen-all-windows = All Windows
    .description = Draw the overlay shader over child windows too
settings-shader-screen-fallback-name = Screen
    .description = Used as the overlay shader's name when it has none
settings-shader-screen-run-idle = Run While Idle
    .description = Keep the overlay shader moving while nothing plays
settings-shader-section-backdrop = Backdrop Shader
    .description = A shader drawn behind the panels
settings-shader-section-overlay = Overlay Shader
    .description = A shader drawn over the whole window
settings-shader-signals-block = Signals
    .description = Which shared signal each of the shader's sixteen slots reads
settings-shader-slots-block = Slots
    .description = Each slot as the shader receives it; slots without a route are hand-set knobs
settings-sources-section-stations = Stations
    .description = The radio stations saved in the library
settings-sources-stations-find = Find Stations
    .description = Open the station directory to search for stations
settings-sources-stations-import = Import...
    .description = Add stations from an M3U, PLS or XSPF file
settings-sources-stations-intro = Internet radio stations you saved. Find more in the station directory, or import a playlist file
    .description = What the stations list holds
settings-sources-stations-name-placeholder = Name (optional)
settings-sources-stations-none = No stations yet
settings-sources-stations-url-placeholder = Stream URL
settings-storage-artist-images = Artist Images
    .description = Downloaded artist pictures
settings-storage-catalog = Catalog
    .description = The library database of tracks, albums and artists
settings-storage-cover-thumbnails = Cover Thumbnails
    .description = Scaled-down covers kept for quick drawing
settings-storage-listening-history = Listening History
    .description = The record of every play
settings-storage-logs = Logs
    .description = The diagnostic log files
settings-storage-looks-layouts = Looks and Layouts
    .description = Saved workspaces, layouts, palettes and presets
settings-storage-lyrics = Lyrics
    .description = Lyrics fetched online and kept in the data folder
settings-storage-measured-tempos = Measured Tempos
    .description = Tempos measured by the tempo pass
settings-storage-model-fallback-this = This model
    .description = Used in place of a model's name when it has none
settings-storage-model-known = { $name }, { $values } values a track. Clearing gives the space back, and having the descriptions again means a whole pass over the library
settings-storage-model-left-over = { $values } values a track. Nothing in this build writes this model, so these are left over from one that was renamed or dropped, and clearing them costs the library nothing it uses
settings-storage-music-summary = { $tracks }, { $albums }, { $size }
    .description = How much music the library indexes
settings-storage-model-weights = Model Weights
    .description = Downloaded model files
settings-storage-models-empty = Models
settings-storage-music-files = Music Files
    .description = The music files the library indexes
settings-storage-none = None
settings-storage-playlists-history = Playlists and History
    .description = Playlists and the listening history
settings-storage-reclaimable = Reclaimable Space
    .description = Space the library database can give back when compacted
settings-storage-section-acoustic = Acoustic Descriptions
    .description = The stored acoustic descriptions, per model
settings-storage-section-app-data = App Data
    .description = Settings, looks and playlists
settings-storage-section-caches = Caches
    .description = Downloads zyv can fetch again
settings-storage-section-diagnostics = Diagnostics
    .description = The logs zyv writes while it runs
settings-storage-section-library = Library
    .description = The music and the library database
settings-storage-section-tempo = Tempo
    .description = The tempos the tempo pass measured
settings-storage-vectors = Vectors
    .description = The acoustic descriptions stored in the library database
settings-storage-waveforms = Waveforms
    .description = Waveform overviews drawn for the seek bar
settings-workspace-card-author = Author
    .description = Who made this workspace
settings-workspace-card-author-placeholder = Who made it
settings-workspace-card-created = Created { $date }
    .description = When the workspace was created
settings-workspace-card-created-updated = Created { $created }, updated { $updated }
    .description = When the workspace was created and last updated
settings-workspace-card-description = Description
settings-workspace-card-description-placeholder = What the look is going for
settings-workspace-card-empty = This workspace has no card
settings-workspace-card-hint = The card is stored in the file, so whoever you share this look with sees it
settings-workspace-card-license = License
    .description = The licence the workspace is shared under
settings-workspace-card-license-placeholder = The terms you share it under
settings-workspace-card-save = Save Card
    .description = Save the card's details with the workspace
settings-workspace-card-updated = Updated { $date }
    .description = When the workspace was last updated
settings-workspace-card-version = Version
    .description = The workspace's version
settings-workspace-card-version-placeholder = Your own version, whatever you count in
settings-workspace-card-website = Website
    .description = Where to find more about the workspace
settings-workspace-card-website-placeholder = Where it lives
settings-workspace-composition-closed = The workspace window is closed
    .description = Shown when there is no workspace window to show the layout of
settings-workspace-composition-hint = The window's panels as they're arranged in splits and tab groups; the arrows reorder a row among its siblings, the lock pins a panel in place, and the gear opens its settings
settings-workspace-empty = No workspaces yet
settings-workspace-global-presets-empty = No global presets yet
settings-workspace-global-presets-hint = Panel presets saved as Global. Every workspace lists them, and their shaders travel inside them
settings-workspace-hint = A workspace is a whole look: layouts, palette, appearance. Applying one replaces all three
settings-workspace-layout-name-placeholder = Layout name
settings-workspace-layouts-empty = No layouts yet
settings-workspace-layouts-hint = Primary and mini are the two the menubar's mini-player button swaps between
settings-workspace-name-placeholder = Workspace name
settings-workspace-panel-preset-unknown-kind = Unknown panel
settings-workspace-panel-presets-empty = No panel presets yet
settings-workspace-panel-presets-hint-after = in any panel menu. They belong to this workspace only; another workspace won't have them.
settings-workspace-panel-presets-hint-before = One configured panel each, saved from a panel's own menu and added back from
settings-workspace-role-mini = Mini
    .description = The layout used by the mini player
settings-workspace-role-primary = Primary
    .description = The layout of the main window
settings-workspace-section-composition = Composition
    .description = How the open window's layout is put together
settings-workspace-section-global-presets = Global Presets
    .description = Panel presets every workspace lists
settings-workspace-section-layouts = Layouts
    .description = The layouts saved in this workspace
settings-workspace-section-panel-presets = Panel Presets
    .description = Panel presets saved in this workspace
settings-workspace-section-workspaces = Workspaces
    .description = The workspaces you can switch between
settings-workspace-tree-empty-slot = Empty slot
    .description = A place in the layout with no panel yet
settings-workspace-tree-split-column = Split, stacked
    .description = Panels stacked one above the other
settings-workspace-tree-split-row = Split, side by side
    .description = Panels side by side
settings-workspace-tree-tabs = Tabs
    .description = Panels sharing one place as tabs
settings-development-experimental-panels = Experimental Panels
    .description = Show the panels still being built in the Panels menu and the launcher
settings-development-section-features = Features
    .description = Switches for features still in development
settings-acoustic-analysis-heading = Acoustic Analysis
settings-analyze-nothing-scanned = Nothing scanned yet
    .description = Shown when the library holds no tracks to analyze
settings-common-active = Active
    .description = The one in use now
settings-common-add = Add
    .description = Add a new entry
settings-common-analyze-missing = Analyze { $total } Missing
    .description = Describe the tracks that have no acoustic description yet
settings-common-built-in = Built-in
    .description = Use the extractor that ships with zyv
settings-common-cancel = Cancel
    .description = Close without saving the changes
settings-common-clear = Clear
    .description = Delete what is stored here
settings-common-copy = Copy
    .description = Copy to the clipboard
settings-common-database = Database
    .description = Keep it in the library database only
settings-common-delete = Delete
    .description = Delete the downloaded files
settings-common-done = Done
    .description = Save the changes and close
settings-common-download = Download
    .description = Download it now
settings-common-program-folders = Program Folders
    .description = Extra folders searched for helper programs such as ffmpeg, separated by colons
settings-common-remove = Remove
    .description = Remove this entry
settings-common-rescan = Rescan
    .description = Look again for what has changed
settings-common-reveal = Reveal
    .description = Show it in the file manager
settings-common-stop = Stop
    .description = Stop the running pass; what it has done so far is kept
settings-common-stopping = Stopping...
    .description = Shown while the running pass winds down
settings-common-tags = Tags
    .description = Write it into the files' own tags
settings-common-tracks-count =
    { $count ->
        [one] { $count } track
       *[other] { $count } tracks
    }
settings-common-use = Use
    .description = Make this the one in use
settings-confirm-apply-body = This replaces your layouts, palette, and appearance with the workspace's.
settings-confirm-apply-imported-body = It's saved to your workspaces. Applying it now replaces your layouts, palette, and appearance with the workspace's.
settings-confirm-clear = Clear
settings-confirm-clear-embeddings-body = The descriptions this model made are deleted from the library. Similar-track shuffling needs them until the pass runs again
settings-confirm-clear-embeddings-title = Clear what "{ $model }" described?
settings-confirm-clear-measured-bpm-body = Tempos the tempo pass measured are deleted. Tempos read from the files' tags stay
settings-confirm-clear-measured-bpm-title = Clear the measured tempos?
settings-confirm-overwrite-workspace-body = This replaces the saved workspace with the current state.
settings-confirm-overwrite-workspace-title = Overwrite workspace "{ $name }"?
settings-confirm-remove-subsonic-body = Its tracks leave the library and its login is forgotten. The server itself is not touched
settings-confirm-remove-subsonic-title = Remove "{ $name }"?
settings-sidebar-data-folder = Data Folder
    .description = Open the folder that holds zyv's library and caches
settings-sidebar-settings-file = Settings File
    .description = Open the settings file in the file manager
settings-audio-output-headline = { $mode }{ $note } on { $device }, { $rate } Hz, { $channels } ch, { $format }
    .description = What the output is doing now
settings-audio-output-experimental = Experimental
    .description = Marks output options that may not work on every device
settings-mlmodels-description = { $summary }. { $dim } values per track. { $licence }
settings-mlmodels-on-disk = , { $size } on disk
    .description = How much disk space the model takes
settings-mlmodels-to-download = , { $size } to download
    .description = How much the model download is

## shader-

shader-source = Source
shader-pick-none = None
shader-reload = Reload
shader-edit-as-file = Edit as File
shader-make-private-copy = Make Private Copy
shader-save-replace = Replace
shader-save-to-workspace = Save to Workspace
shader-save-replaces = This replaces the workspace shader { $name }
shader-save-adds = This adds { $name } to the workspace's shaders
shader-group-examples = Examples
shader-group-this-workspace = This Workspace
shader-group-scenes = Scenes
shader-group-workspace-scenes = Workspace Scenes
shader-group-overlays = Overlays
shader-group-workspace-overlays = Workspace Overlays
shader-pick-missing = { $name } (missing)
shader-pick-custom = Custom
shader-blurb-plasma = Drifting colour drawn from its uniforms alone, so it costs a plain quad.
shader-blurb-trails = Smears its own last frame, so it runs on the screen pass.
shader-blurb-sheen = A vignette and a drifting gleam, transparent overlay for a panel that already draws.
shader-blurb-shadow = A drop shadow the panel's own text and controls cast, read off the mask capture.
shader-blurb-cover = The playing track's art, letterboxed over a wash of its own color.
shader-blurb-badge = The cover as a small card parked in a corner, with a slot to move it around.
shader-blurb-lamp = A light that follows the cursor and responds to clicks, transparent overlay.
shader-blurb-cube = A wireframe cube tumbling in fake 3D, drawn as added light.
shader-blurb-bloom = Drifting orbs bloomed through a half-size second pass, the chain in miniature.
shader-blurb-tube = Replays the panel under it through a curved CRT face, scanlines and all.
shader-note-empty = Pick an example to start, or point zyv at a .wgsl file with a fragment stage defining fs_user(uv)
shader-note-missing = { $name } isn't in this workspace's shaders anymore, so nothing paints. Pick something else here and this panel gets a source of its own.
shader-note-shared = Shared across this workspace. Editing it updates every surface that uses it.
shader-note-file = { $path }. Your saves reload while the shader draws, and the source is stored inside layouts and bundles, so it still works on a machine that never had the file.
shader-note-custom = This source is stored inside its layout or bundle with no file behind it. Edit as File writes it back out and picks up your saves.
shader-panel-compile-error = This shader didn't compile:
shader-panel-compile-title = This shader didn't compile
shader-panel-enable = Enable
shader-panel-inspect = Inspect
shader-panel-note-empty-body = Pick an example or a .wgsl file to start.
shader-panel-note-empty-title = No shader loaded.
shader-panel-note-missing-body = Pick another shader, or give this panel a source of its own.
shader-panel-note-missing-title = { $name } isn't in this workspace's shaders.
shader-panel-note-off-body = Inspect its source, then enable it to let it run.
shader-panel-note-off-title = This shader is off.
shader-panel-note-pending-body = It came from a layout, bundle or file that isn't approved on this machine. Inspect its source before you enable it.
shader-panel-note-pending-title = This shader hasn't been read yet.
shader-pending-origin-file = From { $path }
shader-pending-origin-inline = Stored inside the layout
shader-pending-more-lines =
    { $count ->
        [one] …and { $count } more line
       *[other] …and { $count } more lines
    }
    .description = Shown when the source is longer than the lines on display
shader-eject-name-taken = { $name } already has { $count } numbered copies in this workspace's shaders
shader-eject-not-in-pool = { $name } isn't in this workspace's shaders
shader-eject-failed = ejecting: { $error }
shader-panel-pick = Pick a Shader
shader-panel-run-shader = Run Shader
    .description = Off keeps the source, the bookmark and the bindings in place and paints nothing
shader-panel-section-routes = Routes
shader-edit-here = Edit
shader-editor-window-title = zyv - Shader Editor
shader-editor-target-screen = Overlay Shader
shader-editor-target-backdrop = Backdrop Shader
shader-editor-origin-pool = A workspace shader: an apply reaches every surface using it
shader-editor-origin-pool-file = A workspace shader, with its working copy at { $path }
shader-editor-origin-file = Editing { $path }
shader-editor-origin-inline = Stored inside the layout, with no file behind it
shader-editor-apply = Apply
shader-editor-revert = Revert
shader-editor-close = Close
shader-editor-hint-press = Press
shader-editor-hint-apply = to apply
shader-editor-status-unchecked = Not checked yet
shader-editor-status-ok = Compiles
shader-editor-status-error = Doesn't compile
shader-editor-section-uniforms = Uniforms
shader-editor-section-textures = Textures
shader-editor-section-slots = Slots
shader-editor-section-signals = Signals
shader-editor-slot-unnamed = Slot { $n }
shader-editor-signals-empty = No signals yet
shader-editor-uniform-time = Seconds the shader has run, frozen while the feed is
shader-editor-uniform-delta = Seconds since the last frame
shader-editor-uniform-resolution = The surface in device pixels
shader-editor-uniform-mouse = xy the cursor in device pixels, z and w the buttons
shader-editor-uniform-meta-0 = x volume, y track position, z playing, w track length in seconds
shader-editor-uniform-meta-1 = x page brightness, y light theme, z cursor presence, w content shape
shader-editor-texture-screen = What's under the surface this frame
shader-editor-texture-prev = This surface's own last frame, for trails
shader-confirm-hint-after = toggles the shader from anywhere.
shader-confirm-hint-before = A shader can make windows hard to use. Revert or close this window to go back to how things were.
shader-confirm-keep = Keep
shader-confirm-question = Keep this screen shader?
shader-confirm-revert = Revert
shader-confirm-window-title = zyv - Overlay Shader
shader-from-file = From File...

## side-

side-left = Left
side-right = Right

## signal-

signal-source = Source
    .description = What the signal follows: Band tracks one frequency range, Level the whole mix, Onset pulses on each hit in the range, Trigger fires a pulse when the range reaches its threshold, Total adds up another signal over time
signal-kind-band = Band
signal-kind-level = Level
signal-kind-onset = Onset
signal-kind-trigger = Trigger
signal-kind-total = Total
signal-response = Response
    .description = How quickly the signal follows the music
signal-response-pulse = How long each pulse rings before it dies away
signal-response-drift = 0 snaps to the music, 100 drifts after it
signal-threshold = Threshold
    .description = The level the signal has to pass
signal-threshold-trigger = The level the range has to reach to fire the pulse; it can't fire again until the level falls back under the mark on the meter above
signal-threshold-gate = Under this the signal reads as nothing, and above it the output climbs from zero again, so quiet parts don't move the knob. The mark on the meter above shows where it is
signal-low-bound = Low Bound
    .description = The bottom of the frequency range the signal follows
signal-high-bound = High Bound
signal-adds-up = Adds Up
    .description = Which signal this totals; it climbs while that one reads high and stalls while it's quiet
signal-aggregate-nothing = Nothing to follow
signal-aggregate-pick = Pick a signal
signal-aggregate-alone = There's no other signal in the pool to add up, so this stays at zero. Add one and it shows up in the list.
signal-aggregate-unpicked = Nothing picked, so this total stays at zero. Pick a signal above.
signal-rate = Rate
    .description = Wraps per second at full input; it rolls over 1 back to 0 and keeps climbing, which a shader reads as a phase
signal-reset-on-track = Reset on Track
    .description = Drain back to zero when a new song starts, so a phase doesn't begin from the last one's total
signal-flush = Flush
    .description = Send it back to zero now. It drains over a moment rather than snapping, so nothing following it jumps
signal-routes-in-panel =
    { $count ->
            [one] { $count } route in this panel
           *[other] { $count } routes in this panel
        }
signal-name-placeholder = Signal name
signal-add = Add Signal

## signals-

signals-about-toggle = About Signals
signals-blurb-marked = Panels marked with this in the menus can have most of their parameters bound: right-click a parameter in the panel's settings and pick a signal, or add one from there.
signals-blurb-shared = What's tuned here is shared: a change applies to every parameter routed to that signal, in every panel and window.
signals-blurb-total = A Total is the fourth kind: it adds another signal up over time and wraps at 1, so it climbs while the music is loud and stalls while it isn't. Use it when a shader needs a phase that moves with the song rather than with the clock.
signals-blurb-what = A signal turns what's playing into one number between 0 and 1: the energy in a frequency band, the level of the whole mix, or a pulse on every hit inside a band. Response sets how fast it follows, Threshold silences it under a level you pick.
signals-no-library = No library window is open, so these show no audio. Edits still save.
signals-window-title = zyv - Signals
signals-empty = No signals yet. Add one, or right-click any bindable knob.

## slide-

slide-add = Add Slide
slide-next = Next Slide
slide-previous = Previous Slide
slide-title = Slide

## smart-

smart-playlist-descending = Descending
smart-playlist-edit-title = Edit Smart Playlist
smart-playlist-limit-label = Limit
smart-playlist-limit-placeholder = No limit
smart-playlist-match-count =
    { $count ->
        [one] { $count } track matches
       *[other] { $count } tracks match
    }
smart-playlist-matched-tracks = Matched Tracks
smart-playlist-new-title = New Smart Playlist
smart-playlist-no-matches = No tracks match
smart-playlist-query-label = Query
smart-playlist-sort-default = Default order
smart-playlist-sort-added = Added
smart-playlist-sort-label = Sort
smart-playlist-unknown-field = "{ $field }:" isn't a field, so the term matches as plain text
smart-playlist-window-title = zyv - { $verb }
smart-playlist-name-placeholder = Playlist name
smart-playlist-name-to-save = Name the playlist to save it

## source-

source-track = Track
    .description = Follow what's playing, or what's selected in the library
source-follow-playing = Follow Playing
source-follow-selection = Follow Selection
source-playing = Playing
source-selected = Selected
source-browser-title = External Sources
source-browser-search = Search
source-browser-home = Home
source-browser-show-home = Show the Home Page
    .description = Lists the source's home page under its collections and other places, so it opens without a click. Off, it's one more place on the list.
source-browser-results = Results for { $query }
source-browser-empty = Nothing here
source-browser-pick = Choose a Source
source-browser-no-sources = No plugin source is running.
source-browser-failed = { $source } couldn't answer
source-browser-plugins-off = Plugins are switched off
source-browser-switched-off = { $source } is switched off
source-browser-changed = { $source } changed on disk. Switch it on again to approve the change
source-browser-missing = { $source } is gone from the plugins folder
source-browser-cant-load = { $source } can't load. The Plugins page says why
source-browser-stopped = { $source } stopped after repeated crashes. Switch it off and on again
source-browser-open-plugins = Open Plugins
source-browser-open-link = Open Link
source-browser-jump-to-playing = Jump to Playing
source-browser-go-to = Go to
source-browser-go-to-album = Album
source-browser-go-to-artist = Artist
source-browser-similar-failed = Couldn't play anything similar to { $title }
source-browser-now-playing = Now Playing
    .description = The track playing now
source-browser-up-next = Up Next
    .description = The tracks that play next
source-browser-sorted-first =
    { $count ->
            [one] Sorted the first { $count } row
           *[other] Sorted the first { $count } rows
        }
source-browser-node-empty = It lists no tracks
source-browser-pick-failed = Couldn't get these tracks ready to play
source-browser-add-to-library = Add to Library
source-browser-remove-from-library = Remove from Library
    .description = Take the chosen tracks out of the library
source-browser-save-failed = Couldn't add these tracks to the library
source-browser-unsave-failed = Couldn't take these tracks out of the library
source-browser-sync-failed = Couldn't sync { $title }
source-browser-sync = Keep in the library. Its tracks join your library and stay in step as it changes
source-browser-synced = Kept in the library. Click to stop keeping it
source-browser-library = Library
source-browser-library-kept = Kept collections
    .description = Collections kept in the library whole
source-browser-library-added = Added one at a time
    .description = Tracks added to the library one by one
source-browser-library-empty = Nothing from { $source } is in the library yet. Keep a collection or add tracks to see them here
source-browser-track-save = Add to the library
    .description = Add this track to the library
source-browser-track-saved = In the library. Click to take it out
source-browser-track-kept = In the library as part of a kept collection
source-browser-members =
    { $count ->
        [one] { $count } track
       *[other] { $count } tracks
    }
source-browser-play = Play
    .description = Play the chosen track
source-browser-play-count = Play { $count } Tracks

## span-

span-seconds =
    { $count ->
            [one] { $count } second
           *[other] { $count } seconds
        }
span-minutes =
    { $count ->
            [one] { $count } minute
           *[other] { $count } minutes
        }
span-hours =
    { $count ->
            [one] { $count } hour
           *[other] { $count } hours
        }
span-days =
    { $count ->
            [one] { $count } day
           *[other] { $count } days
        }
span-weeks =
    { $count ->
            [one] { $count } week
           *[other] { $count } weeks
        }
span-years =
    { $count ->
            [one] { $count } year
           *[other] { $count } years
        }
span-pair = { $first }, { $second }

## spectrogram-

spectrogram-ceiling = Ceiling
    .description = Level that takes the loudest color of the map
spectrogram-colormap = Colormap
    .description = Colors the picture uses from quiet to loud
spectrogram-colormap-cover = Cover
spectrogram-colormap-grayscale = Grayscale
spectrogram-colormap-ice = Ice
spectrogram-colormap-magma = Magma
spectrogram-colormap-theme = Theme
spectrogram-colormap-viridis = Viridis
spectrogram-direction = Direction
    .description = Edge the new columns enter from
spectrogram-fft-size = FFT Size
    .description = Analysis size; larger gives finer frequency detail
spectrogram-floor = Floor
    .description = Level that takes the quietest color of the map
spectrogram-grid = Grid
    .description = Draw gridlines at the labelled frequencies
spectrogram-high-bound = High Bound
    .description = Highest frequency the picture shows
spectrogram-history = History
    .description = Columns kept before the oldest scrolls off
spectrogram-hold-on-pause = Hold on Pause
    .description = Keep the picture still while paused
spectrogram-labels = Labels
    .description = Show frequency numbers along the axis where there is room
spectrogram-log-scale = Log Scale
    .description = Give every octave the same room instead of spacing evenly in Hz
spectrogram-low-bound = Low Bound
    .description = Lowest frequency the picture shows
spectrogram-section-picture = Picture
spectrogram-speed = Speed
    .description = Columns added each second as the picture scrolls
spectrogram-preset-lab = Lab
spectrogram-preset-waterfall = Waterfall
spectrogram-preset-ambient = Ambient
spectrogram-preset-low-end = Low End

## spectrum-

spectrum-axis-labels = Axis Labels
    .description = Mark the range across the panel: octaves (C1, C2, ...) or frequencies (100, 1k, 10k)
spectrum-bar-gap = Bar Gap
    .description = Space between bars, wider gaps fit fewer bars
spectrum-bar-width = Bar Width
    .description = How thick each bar draws, thinner bars fit more bands
spectrum-block-gap = Block Gap
    .description = The seam between cells in a stack
spectrum-block-height = Block Height
    .description = How tall each cell in a stack draws
spectrum-cap-gravity = Cap Gravity
    .description = How hard the peak marks fall once the band drops away
spectrum-fft-size = FFT Size
    .description = Analysis window; short reacts fast, long resolves finer
spectrum-gradient-base-color = Base Color
    .description = The quiet end of the custom ramp
spectrum-gradient-cover = Cover
spectrum-gradient-curve = Curve
    .description = How loud a level has to get before it takes the tip color. 1 blends evenly, higher saves it for the peaks
spectrum-gradient-mode = Gradient
    .description = Color the bands by loudness: the theme's ramp, the cover art's colors under song theming, or a custom pair
spectrum-gradient-theme = Theme
spectrum-gradient-tip-color = Tip Color
    .description = The loud end of the custom ramp
spectrum-high-bound-description = Highest frequency the bars analyze
spectrum-high-fft-size = High FFT Size
    .description = Analysis window for the bands above the split
spectrum-hold-on-pause = Hold on Pause
    .description = Freeze the bars while paused instead of letting them fall to silence
spectrum-labels-frequency = Frequency
spectrum-labels-pitch = Pitch
spectrum-low-bound-description = Lowest frequency the bars analyze
spectrum-orientation = Orientation
    .description = The edge the bands grow from
spectrum-outline-bars = Outline Bars
    .description = Draw each bar as a hollow outline instead of a filled ramp
spectrum-outline-width = Outline Width
    .description = Stroke thickness of the hollow bars
spectrum-peak-caps = Peak Caps
    .description = Hold a mark at each band's recent peak
spectrum-section-bands = Bands
spectrum-split-at = Split At
    .description = Where the zones meet, snapped to the nearest bar
spectrum-split-zones = Split Zones
    .description = Analyze below and above a split frequency at different window sizes
spectrum-style = Style
    .description = Classic bars, LED-style blocks, or a solid line
spectrum-style-bars = Bars
spectrum-style-blocks = Blocks
spectrum-style-line = Line
spectrum-symmetry = Symmetry
    .description = Fold the spectrum around the center; forward puts lows at the edges, reverse meets them in the middle
spectrum-symmetry-forward = Forward
spectrum-symmetry-reverse = Reverse
spectrum-preset-retro = Retro
spectrum-preset-smooth = Smooth
spectrum-preset-ambient = Ambient
spectrum-preset-analyzer = Analyzer

## stations-

stations-title = Stations
stations-play = Play
    .description = Play the chosen station
stations-play-count = Play { $count } Stations
stations-remove = Remove
stations-remove-count = Remove { $count } Stations
stations-find = Find Stations...
    .description = Open the station directory to search for stations
stations-manage = Manage Stations...
stations-import = Import Stations...
stations-import-empty = That file holds no stream URLs
stations-not-a-stream = That address doesn't play as a stream
stations-checking = Checking the stream...
stations-is-hls = That address is an HLS stream, which stations don't support
stations-is-a-playlist = That address is a playlist; import it from the station list instead
stations-not-audio = That URL answers with { $kind }, not audio
stations-added-unchecked = Added without a check: the stream didn't answer ({ $reason })
stations-empty-title = No stations yet
stations-empty = Find one in the directory, or keep your own list in settings.
stations-on-air = On air
stations-unreachable = Couldn't connect: { $reason }
stations-clocks = Time on this song, and on this station
stations-homepage = Open Homepage

## stats-

stats-bars-daily = Daily bars, click one to open it
stats-bars-days = { $days }-day bars, click one to open them
stats-bars-hourly = Hourly bars, the closest view
stats-bars-hours = { $hours }-hour bars, click one to open its day
stats-bars-weekly = Weekly bars, click one to open it
stats-bucket-listens =
    { $count ->
        [one] { $count } listen, { $ago } ({ $date })
       *[other] { $count } listens, { $ago } ({ $date })
    }
stats-chart-end-day = Midnight
stats-chart-start-all = First listen
stats-chart-start-month = 30 days ago
stats-chart-start-week = 7 days ago
stats-chart-start-year = A year ago
stats-click-opens = Click Opens Stats
stats-click-section = Click
stats-count-menu = Count
    .description = Which trailing window the number counts listens over; the hover list always shows them all
stats-empty-all = No listens yet
stats-empty-range = No listens in this range
stats-empty-repeats = No song played more than once in this range
stats-library-held = { $tracks } tracks, { $size } in memory
stats-now = Now
stats-open = Open Stats
stats-open-on-click = Open Stats on Click
    .description = Click the widget to open the stats window, the full listening record
stats-play-these-tracks = Play these tracks
stats-play-this-track = Play this track
stats-plays-count =
    { $count ->
            [one] { $count } play
           *[other] { $count } plays
        }
stats-range-all = All Time
stats-range-all-short = All
stats-range-day-short = Day
stats-range-label = Range
stats-range-month = This Month
stats-range-month-short = Month
stats-range-span = { $from } to { $to }
stats-range-today = Today
stats-range-week = This Week
stats-range-week-short = Week
stats-range-year = This Year
stats-range-year-short = Year
stats-readout-section = Readout
stats-section-listens = Listens
stats-section-listens-over-time = Listens Over Time
stats-section-recent-listens = Recent Listens
stats-section-top-albums = Top Albums
stats-section-top-artists = Top Artists
stats-section-top-genres = Top Genres
stats-section-top-tracks = Top Tracks
stats-show-change = Show the Change
    .description = Add a chip for how the window compares with the one before it, up or down; All Time has nothing behind it
stats-show-number = Show the Number
    .description = Draw the count beside the icon; off leaves a bare icon with the counts on hover
stats-title = Stats Widget
stats-tooltip-listens = Listens
stats-unknown-row = Not in your library; play it from the History panel
stats-window-title = zyv - Stats

## status-

status-item-count = Count
status-item-time = Time
status-item-albums = Albums
status-item-artists = Artists
status-item-plays = Plays
status-count-albums =
    { $count ->
        [one] { $count } album
       *[other] { $count } albums
    }
status-count-artists =
    { $count ->
        [one] { $count } artist
       *[other] { $count } artists
    }
status-count-plays =
    { $count ->
        [one] { $count } play
       *[other] { $count } plays
    }
status-count-selected = { $count } selected
status-count-tracks =
    { $count ->
        [one] { $count } track
       *[other] { $count } tracks
    }
status-readouts = Readouts
status-scope-selection = Selection
status-title = Status

## tag-

tag-genres-empty = Every track has a genre. Play something to retag it.
tag-genres-heading = Tag Genres
tag-genres-input-placeholder = Type a genre
tag-genres-keys-hint = 1-8 pick a row, Shift+1-8 add it to the box, Ctrl+1-8 pick it for the whole album, Enter applies what you typed, L looks up on Last.fm, S skips, Ctrl+Z undoes
tag-genres-library-loading = The library is still loading; try again shortly.
tag-genres-no-file = The library has no file for this track.
tag-genres-no-suggestions = Nothing to suggest; type a genre.
tag-genres-progress = { $at } of { $total } untagged
tag-genres-skip = Skip
tag-genres-thinking = Reading the neighbourhood...
tag-genres-undo = Undo
tag-genres-unwritable = This track lives inside a shared cue image, so its genre can't be written. Skip it.
tag-genres-window-title = zyv - Tag Genres
tag-genres-looking-up = Asking Last.fm...
tag-genres-lookup = Look up on Last.fm
tag-genres-auto-lookup = Automatically
tag-genres-lookup-found = Last.fm tags { $artist } as: { $tags }
tag-genres-lookup-none = Last.fm has no tags for { $artist }.
tag-genres-lookup-off = Online artist lookups are off in Settings.
tag-genres-why-acoustic =
    { $count ->
        [one] { $count } track that sounds alike
       *[other] { $count } tracks that sound alike
    }
tag-genres-why-album =
    { $count ->
        [one] { $count } track on this album
       *[other] { $count } tracks on this album
    }
tag-genres-why-artist =
    { $count ->
        [one] { $count } track by this artist
       *[other] { $count } tracks by this artist
    }
tag-genres-why-lookup = Last.fm
tag-genres-album-too =
    { $count ->
        [one] Tag the track's whole album and its { $count } sibling
       *[other] Tag the track's whole album and its { $count } siblings
    }
tag-genres-apply = Apply
tag-genres-begin = Begin queue
tag-genres-col-genre = Genre
tag-genres-col-match = Match
tag-genres-col-why = Why
tag-genres-current-genre = Genre: { $genre }
tag-genres-idle = Nothing is playing. Begin the queue to work through the untagged tracks, or play something to retag it.
tag-genres-no-genre = No genre yet
tag-genres-stop = Stop queue
tag-genres-untagged-count =
    { $count ->
        [one] { $count } untagged track
       *[other] { $count } untagged tracks
    }
tag-genres-write-error = { $name }: { $error }
tag-genres-writing = Writing { $done } of { $total }...

## tags-

tags-editor-add-tag = Add
tags-editor-clear-all = clear all
tags-editor-form-view = Form
tags-editor-format-unsupported-all = Tags for this format can't be read or written yet.
tags-editor-format-unsupported-some = Some of these files are in a format whose tags can't be read or written yet.
tags-editor-failure-then-notice = { $failure } · { $notice }
tags-editor-unsupported-more = and { $count } more
tags-editor-guess-button = Guess
tags-editor-guess-folded = { $status }, { $count } more not shown
tags-editor-guess-help = / matches the folder above, %skip% discards
tags-editor-guess-match-count = { $hits } of { $total } match
tags-editor-guess-no-match = no match
tags-editor-guess-pattern-label = Pattern
tags-editor-loading = Loading tags...
tags-editor-look-up = Look Up
tags-editor-multiple-values = Multiple values
    .description = Shown in a field whose value differs between the chosen files
tags-editor-clear-on-save = Clear on save
tags-editor-additional-tags = Additional Tags ({ $count })
tags-editor-remove = remove
tags-editor-replace = replace
tags-editor-replace-apply = Apply
tags-editor-replace-find = Find
tags-editor-replace-help = Every match rewrites. With regex on, $1 inserts the first group. Results trim their edges.
tags-editor-replace-ignore-case = Ignore case
tags-editor-replace-match-count = { $hits } of { $total } change
tags-editor-replace-regex = Regex
tags-editor-replace-with = Replace
    .description = The text that takes the place of each match
tags-editor-reveal = Reveal
tags-editor-save-errors = { $count } files failed; { $error }
tags-editor-saving-progress = Saving { $done }/{ $total }...
tags-editor-sort-names = Sort names
    .description = Show the sort-name fields as well
tags-editor-table-view = Table
tags-editor-tag-columns = Additional tags
tags-editor-tag-field-conflict = the { $field } field writes this tag
tags-editor-tag-key-placeholder = Tag name
tags-editor-tag-value-placeholder = Tag value
tags-editor-tags-section = Tags
tags-editor-unknown-partial = { $count } of { $total }
tags-editor-unread-count = Couldn't read tags for { $failed } of { $total } files
tags-editor-will-clear = will clear
tags-editor-will-remove = will remove
tags-editor-window-title = zyv - Tag Editor
tags-write-error-copy = couldn't copy the file to write into ({ $reason })
tags-write-error-open = couldn't open the copy to write into ({ $reason })
tags-write-error-write = couldn't write the tags ({ $reason })
tags-write-error-read = couldn't read the file ({ $reason })
tags-read-error-not-valid = not a valid { $format } file
tags-read-error-no-frames = no MPEG audio frames found
tags-write-error-sync = couldn't put the written copy on disk ({ $reason })
tags-write-error-replace = couldn't put the written copy in the file's place ({ $reason })
tags-write-error-audio-changed = the audio would have changed, so the file was left as it was
tags-write-error-verify = the tags read back differ from those written, so the file was left as it was
tags-write-error-other = couldn't write the tags ({ $reason })
tags-write-error-unsupported = tags of { $format } files can't be written yet
tags-write-error-fragmented = tags can't be written into a fragmented MP4 with absolute offsets
tags-guess-empty-segment = pattern renders an empty folder or file name
tags-guess-no-placeholders = no placeholders
tags-guess-placeholders = Placeholders
tags-guess-skip-renders-nothing = %skip% has nothing to render
tags-guess-unclosed = unclosed %
tags-guess-unknown-placeholder = unknown placeholder %{ $name }%
tags-matcher-blocked-arm = Arm a field to apply
tags-matcher-blocked-no-match = No match to apply
tags-matcher-blocked-pick = Pick a match
tags-matcher-blocked-writing = Writing the tags...
tags-matcher-identify = Identify by Sound
tags-matcher-identify-no-duration = No track length to identify with
tags-matcher-apply = Apply
tags-matcher-match-count =
    { $count ->
        [one] { $count } match
       *[other] { $count } matches
    }
tags-matcher-no-matches = No matches found
tags-matcher-pick-match = Pick a match
tags-matcher-search-failed = Search failed: { $error }
tags-matcher-searching = Searching...
tags-matcher-tagging = Tagging { $track }
tags-matcher-window-title = zyv - Find Metadata
tags-rename-blocked-cue = cue track, no file of its own
tags-rename-blocked-duplicate = two tracks map to this name
tags-rename-blocked-occupied = a file is already there
tags-rename-blocked-outside-roots = outside every library root
tags-rename-blocked-unresolved = not in the catalog yet
tags-rename-left-at = { $error }; the file is now { $path }
tags-rename-move-error = { $name }: { $error }
tags-rename-move-errors = { $count } files failed; { $error }
tags-rename-moving = Moving { $done }/{ $total }...
tags-rename-nothing-to-move = Nothing to move
tags-rename-pattern-help = / makes a folder from the library root, no / renames in place, the extension follows the file
tags-rename-pattern-section = Pattern
tags-rename-preview-section = Preview
tags-rename-unchanged = unchanged
tags-rename-will-move = { $count } of { $total } will move
tags-rename-window-title = zyv - Rename Files
tags-repair-affected-files = Affected Files
tags-repair-scanning = Scanning...
tags-repair-scanning-count = Scanning { $tested }/{ $found }...
tags-repair-section = Repair
tags-repair-check-to-repair = Check a file to repair it
tags-repair-count =
    { $count ->
            [one] { $count } file
           *[other] { $count } files
        }
tags-repair-count-so-far = { $count } so far
tags-repair-label-scope = scope
tags-repair-no-affected = No affected files found.
tags-repair-no-folder = No folder to scan; add one to the library or pick one.
tags-repair-pick-folder = Pick a folder...
tags-repair-progress = Repairing { $done }/{ $total }...
tags-repair-rescan = Rescan
tags-repair-repair-button =
    { $count ->
        [0] Repair
       *[other] Repair ({ $count })
    }
tags-repair-result =
    { $count ->
            [one] Repaired { $count } file
           *[other] Repaired { $count } files
        }
tags-repair-result-failed = Repaired { $count }, { $failed } failed
tags-repair-scan = Scan
tags-repair-scan-first = Scan first
tags-repair-scan-hint = Scan to find files with tag damage a rewrite repairs.
tags-repair-select-all = Select all
tags-repair-select-none = Select none
tags-repair-whole-library = Whole library
tags-repair-window-title = zyv - Tag Repair

## tasks-

tasks-acoustic-all-described =
    { $count ->
            [one] The one scanned track is described by { $label }
           *[other] All { $count } scanned tracks are described by { $label }
        }
tasks-acoustic-off = Describing how tracks sound is switched off in Settings, under Library
tasks-acoustic-partial = { $label } describes { $embedded } of { $total } scanned tracks
tasks-analyzing = Analyzing { $progress }
tasks-bake-writing = Writing tags...
tasks-chip-count =
    { $count ->
            [one] { $count } task
           *[other] { $count } tasks
        }
tasks-convert-starting = Starting ffmpeg...
tasks-converting = Converting { $progress }
tasks-count-of-total = { $done } of { $total }
tasks-embedding = Embedding { $progress }
tasks-plugin-job = { $action } { $progress }
tasks-estimate-at = { $estimate } at { $workers }
tasks-import-failed = The last import failed: { $error }
tasks-import-reading = Reading the loved list...
tasks-import-unmatched = { $count } had no match in this library
tasks-importing = Importing { $progress }
tasks-job-acoustic = Acoustic Analysis
tasks-job-convert = Convert Audio
tasks-job-loved-import = Last.fm Loved Tracks
tasks-job-plays-import = Last.fm Play Counts
tasks-job-replaygain = ReplayGain
tasks-job-scan = Library Scan
tasks-job-tempo = Tempo Analysis
tasks-last-pass-stopped = The last pass stopped: { $reason }
tasks-last-run-finished = Last run finished, { $count } done
tasks-last-run-stopped = Last run stopped after { $count }
tasks-library-busy = The library is busy
tasks-library-scanning = The library is scanning
tasks-measuring = Measuring { $progress }
tasks-model-downloading = A model is still downloading
tasks-no-library-window = No library window is open, so these can't be started from here
tasks-nothing-to-measure = Nothing scanned to measure yet
tasks-rg-all-gain =
    { $count ->
            [one] The one track has a gain to play at
           *[other] All { $count } tracks have a gain to play at
        }
tasks-rg-partial = { $missing } of { $total } tracks have no gain
tasks-scan-folder-count =
    { $count ->
        [one] { $count } folder
       *[other] { $count } folders
    }
tasks-scan-last-scanned = { $folders }, last scanned { $ago } ago
tasks-scan-never-scanned = { $folders }, never scanned
tasks-scan-no-folders = No folders added yet. Add one in Settings, under Library
tasks-start-analyze-missing = Analyze Missing
tasks-start-measure-missing = Measure Missing
tasks-start-rescan = Rescan
tasks-stop = Stop
tasks-stopping = Stopping...
tasks-tempo-all =
    { $count ->
        [one] The one track has a tempo
       *[other] All { $count } tracks have a tempo
    }
tasks-tempo-counted =
    { $count ->
        [one] The one track has a tempo
       *[other] { $count } tracks have a tempo
    }
tasks-tempo-off = Working out how fast tracks run is switched off in Settings, under Library
tasks-tempo-partial = { $missing } of { $total } tracks have no tempo
tasks-tempo-refused =
    { $count ->
        [one] One track has no beat zyv could count
       *[other] { $count } tracks have no beat zyv could count
    }
tasks-timing = Timing { $progress }
tasks-filling = Filling { $progress }
tasks-job-sortnames = Sort Names
tasks-sortnames-all =
    { $count ->
        [one] The one artist has a sort name
       *[other] All { $count } artists have a sort name
    }
tasks-sortnames-non-latin = , { $count } of them not in Latin letters, { $estimate }
tasks-sortnames-nothing = Nothing scanned to look up yet
tasks-sortnames-partial = { $missing } of { $total } artists have no sort name
tasks-start-fill-missing = Fill Missing
tasks-job-romanize = Romanize
tasks-reading-takes = , reading them takes { $estimate }
tasks-romanize-all =
    { $count ->
        [one] The one title, album or artist has a sort name
       *[other] All { $count } titles, albums and artists have a sort name
    }
tasks-romanize-nothing = Nothing scanned to read yet
tasks-romanize-partial = { $missing } of { $total } titles, albums and artists have no sort name
tasks-romanizing = Reading { $progress }
tasks-romanize-skipped = { $count } were skipped for want of the Japanese dictionary
tasks-romanize-skipping = { $kanji } of them are kanji and need the Japanese dictionary from Settings > Library
tasks-start-romanize = Romanize
tasks-tip = Open library tasks
tasks-window-title = zyv - Tasks
tasks-working-out-missing = Working out what's missing...
tasks-rest-takes = , the rest takes { $estimate }
tasks-measuring-takes = , measuring them takes { $estimate }
tasks-working-out-takes = , working them out takes { $estimate }
tasks-time-left = , { $left } left
tasks-failed-suffix = ({ $count } failed)
tasks-file-suffix = - { $file }
tasks-no-beat-suffix = ({ $count } with no clear beat)
tasks-estimate-at-workers = ({ tasks-estimate-at })

## theme-

theme-toggle-to-dark = Switch to the dark theme
theme-toggle-to-light = Switch to the light theme

## tile-

tile-face-mosaic = Cover Mosaic
tile-face-tinted = Tinted Mosaic
tile-face-gradient = Gradient Card
tile-face-color = Color Card

## toast-

toast-copied = Copied to clipboard

## track-

track-plays-count =
    { $count ->
            [one] { $digits } play
           *[other] { $digits } plays
        }
track-title-not-savable = Give the track a title to save it
track-title-saving = Saving the title...
track-title-window-title = zyv - Rename Track
track-info-color-output-chip = Color Output Chip
    .description = Show a fallback to the shared mixer or a resampled track in the chip's colour; off, a small warning sign shows it
track-info-cycle-every = Cycle every
    .description = How long each set of rows shows before the next
track-info-cycle-rows = Cycle Rows
    .description = Swap between rows instead of showing them all at once
track-info-delay = Delay
    .description = How long a scrolling line rests at each end
track-info-marquee = Marquee
    .description = What a line too long for the panel does
track-info-menu-overflow = Overflow
track-info-next = Next: { $line }
track-info-opening = opening...
track-info-output-fallback = Exclusive output was refused by the device, so playback is running through the shared mixer. The device reported: { $reason }
track-info-output-resample-exclusive = This file is { $source } kHz and the card took { $device } kHz, so every sample is being converted on the way out. The device wouldn't run at the file's own rate.
track-info-output-resample-mixer = This file is { $source } kHz and the mixer is running at { $device } kHz, so every sample is being converted on the way out. Exclusive mode would hand the card the file's own rate instead.
track-info-output-resample-exclusive-stream = This stream is { $source } kHz and the card took { $device } kHz, so every sample is being converted on the way out. The device wouldn't run at the stream's own rate.
track-info-output-resample-mixer-stream = This stream is { $source } kHz and the mixer is running at { $device } kHz, so every sample is being converted on the way out. Exclusive mode would hand the card the stream's own rate instead.
track-info-overflow-loop = Loop
track-info-overflow-scroll = Scroll
track-info-overflow-truncate = Truncate
track-info-queued-count = { $count } queued
track-info-row-size = Row { $number } Size
    .description = How large this row's text is
track-info-speed = Speed
    .description = How fast a long line crawls
track-info-text-size = Text Size
    .description = How large the text is
track-info-preset-ticker = Ticker
track-info-preset-stacked = Stacked
track-info-preset-technical = Technical
track-info-preset-rotating = Rotating

## tracking-

tracking-title = Tracking
tracking-follow = Follow Playing
    .description = Reveal and scroll to the playing track whenever it changes
tracking-resume = Resume When Idle
    .description = Scroll back to the playing track after you stop browsing
tracking-smooth = Smooth Scrolling
    .description = Glide to the track instead of jumping

## transport-

transport-favourite-add = Add to favourites
transport-favourite-half-here = Favourite here, not on the plugin's service. Click to add it there
transport-favourite-half-there = Favourite on the plugin's service, not here. Click to add it here
transport-favourite-nothing = Nothing to favourite
transport-favourite-remove = Remove from favourites
transport-live = LIVE
transport-live-opening = Connecting to the station
transport-opening-track = Opening the track
transport-live-reconnecting = The stream dropped; reconnecting
transport-live-dropped = The stream is gone
transport-live-jump = Jump to live
transport-pieces = Pieces
    .description = Drag along a row to reorder and between rows to move; a chip's x and plus hide and show

## tray-

tray-open = Open
tray-pause = Pause
tray-play = Play
tray-quit = Quit

## unit-

unit-percent = { $value }%

## updater-

updater-already-latest = already on the latest version
updater-checksum-mismatch = the download's checksum is { $digest }, not the { $expected } the release states
updater-checksum-missing-entry = { $sums } has no entry for { $name }; refusing an unverifiable download
updater-no-asset = the release has no { $name }
updater-no-checksums = the release has no { $sums }; refusing an unverifiable download
updater-no-release-build = This build doesn't update itself; get new versions where you got this one
updater-overran = the download ran past the size the release states
updater-short = the download stopped at { $done } of { $bytes } bytes
updater-size-mismatch = the server offered { $claimed } bytes, the release states { $bytes }

## valign-

valign-row = Vertical Alignment
    .description = Where the content goes when the panel has height to spare
valign-top = Top
    .description = Put the content at the top
valign-middle = Middle
valign-bottom = Bottom

## viz-

viz-section-analysis = Analysis
viz-section-color = Color
viz-section-peaks = Peaks
viz-section-playback = Playback
viz-section-scale = Scale
viz-section-signal = Signal

## volume-

volume-item-icon = Icon
volume-item-slider = Slider
volume-item-percent = Percent
    .description = The volume as a number
volume-pieces = Pieces
    .description = Drag along the bar to reorder; drag between the rows, or use a chip's x and plus, to hide and show. With the percent hidden the speaker's tooltip shows it
volume-readout = Readout
    .description = Show the level as a percent or as the decibel gain it applies
volume-readout-decibels = Decibels
volume-readout-percent = Percent
volume-stretch = Stretch
    .description = Let the slider fill the panel instead of capping its width
volume-tip-mute = Mute
volume-tip-mute-level = Mute, { $level }
volume-tip-unmute = Unmute
volume-tip-unmute-level = Unmute, { $level }
volume-preset-fader = Fader
volume-preset-icon-only = Icon Only

## vu-

vu-ballistics = Ballistics
    .description = VU integrates the loudness slowly; Peak snaps up and eases down
vu-ballistics-peak = Peak
vu-ballistics-vu = VU
vu-cap-gravity = Cap Gravity
    .description = How hard the peak marks fall once the meter drops away
vu-channels = Channels
    .description = Split the stereo pair, or fold to one meter
vu-channels-mono = Mono
vu-channels-stereo = Stereo
vu-db-scale = dB Scale
    .description = Draw labeled gridlines at the dB marks behind the meters
vu-gradient-mode = Gradient
    .description = Color the meters by level: the theme's ramp, the cover art's colors under song theming, or a custom pair
vu-hold-on-pause = Hold on Pause
    .description = Freeze the meters while paused instead of letting them fall to silence
vu-orientation = Orientation
    .description = The edge the meters grow from
vu-peak-caps = Peak Caps
    .description = Hold a mark at each meter's recent peak
vu-section-meter = Meter
vu-segment-gap = Segment Gap
    .description = The seam between cells in a stack
vu-segment-height = Segment Height
    .description = How tall each cell in a stack draws
vu-style = Style
    .description = A solid column, or LED-style segments
vu-style-continuous = Continuous
vu-style-segments = Segments
vu-preset-analog = Analog
vu-preset-led-ladder = LED Ladder
vu-preset-peak-hold = Peak Hold
vu-preset-mono-strip = Mono Strip

## wall-

wall-dim-always = Always
    .description = Keep the tiles pushed back even when nothing plays; only a hovered tile shows in full
wall-dim-amount = Dim Amount
    .description = How far the other tiles fade; 100% hides them
wall-gap = Gap
    .description = Space between the tiles
wall-name-alignment = Name Alignment
    .description = Line the captions up under their tiles
wall-rounding = Rounding
    .description = Round each tile's corners; 100% is a circle
wall-section-picking = Picking
wall-show-counts = Show Counts
    .description = The album and track tally under each name
wall-tile-size = Tile Size
    .description = The tiles' widest edge; columns split the panel width evenly

## waveform-

waveform-bar-gap = Bar Gap
    .description = Space between bars; none merges them into one solid shape
waveform-bar-width = Bar Width
    .description = Width of each bar in the strip
waveform-outline = Outline
    .description = Trace the bars' outline instead of filling them
waveform-loudness = Loudness Band
    .description = Draw the loudness as a flatter band inside the peaks
waveform-shade-played = Shade Played
    .description = Tint the background behind the part that has played
waveform-split-bars = Split Bar Colors
    .description = Color the bars on each side of the playhead with their own colors
waveform-played-bars = Played Bars
    .description = Bar color behind the playhead
waveform-unplayed-bars = Unplayed Bars
    .description = Bar color ahead of the playhead
waveform-gradient-mode = Color Source
    .description = Where the bars take their colors from
waveform-scrobble-marker = Scrobble Marker
    .description = Mark the point where the track counts as scrobbled
waveform-bookmarks = Bookmarks
    .description = Show the track's bookmarks as chevrons along the bottom edge
waveform-split-channels = Split Channels
    .description = Draw the left and right channels as separate rows
waveform-live-mode = Live Shape
    .description = What the strip draws while a live stream plays
waveform-live-trace = Trace
waveform-live-motion = Motion
waveform-live-window = Live Window
    .description = Seconds of the stream the rolling trace spans
waveform-live-expression = Motion Expression
    .description = The shape drawn for a live stream, in x and time t
waveform-live-expression-error = { $reason }, so the strip is drawing the default shape
waveform-section-live = Live
waveform-streaming = STREAMING
waveform-unavailable = Waveform unavailable for this track
waveform-preset-progress = Progress
waveform-preset-solid = Solid
waveform-preset-outline = Outline
waveform-preset-stereo = Stereo
waveform-preset-blocks = Blocks

## welcome-

welcome-add-folder = Add Folder
welcome-folder-added = { $folder } is in the library now; its tracks appear as they are read
welcome-folder-busy = The library is busy; add { $folder } again once it has finished
welcome-and = and
welcome-back = Back
welcome-card-menubar-title = Menubar
welcome-card-music-title = Music
welcome-card-panels-title = Panels
welcome-card-playback-title = Playback
welcome-card-rearranging-title = Rearranging
welcome-card-settings-title = Settings
welcome-close = Close
welcome-design-mode-note = Rearranging needs Design Mode, on by default at the top of that menu. Off locks the layout, so a finished setup can't be nudged.
welcome-done = Done
welcome-drop-note = Drop it on a panel's edge to split there or on the middle to share a tab group; Pop Out in its menu gives it a window of its own.
welcome-key-left-click = Left Click
welcome-key-middle-mouse = Middle Mouse
welcome-layout-note = Save an arrangement as a layout; a workspace bundles layouts and palette into one shareable look.
welcome-menu-add = Add to App Menu
    .description = Add a launcher entry and file associations for this AppImage
welcome-menu-failed = Couldn't add the menu entry
welcome-menu-not-now = Not Now
welcome-menu-note = An AppImage doesn't register itself. This adds a launcher entry and the audio file associations; nothing outside your home folder changes.
welcome-menu-title = Add zyv to your app menu?
welcome-menubar-after = twice to leave it up.
welcome-menubar-before = With the menubar hidden, hold
welcome-menubar-mid = to float it back over the dock, or tap
welcome-music-note = zyv scans it into the library and the files stay where they are. More folders go in settings under library.
welcome-next = Next
welcome-or = or
welcome-panels-note = Every surface is a panel, and the menubar's Panels menu opens more of them.
welcome-playback-after = seek.
welcome-playback-before = toggles playback;
welcome-quickplay-after = and it plays.
welcome-quickplay-before = opens quick play: type a track, hit
welcome-rearrange-after = anywhere in a panel to move it.
welcome-rearrange-before = Drag a tab, or hold
welcome-settings-hint-after = opens settings: the palette, transparency, and behavior.
welcome-shelf-caption = Picking one replaces the main window's look and closes the tour. This window is here any time under Application > Welcome.
welcome-stage-lead-quick-start = Pick a workspace and the main window switches to it: layouts, palette, the whole look.
welcome-stage-lead-welcome = A music player and library that you arrange yourself.
welcome-stage-title-quick-start = Quick Start
welcome-stage-title-welcome = Welcome to zyv
welcome-step-hint-after = , or the buttons below.
welcome-step-hint-before = Step through it with
welcome-tile-by = by { $author }
welcome-tour-intro = A quick tour of where music comes in and where the look is set. It ends at the shelf of shipped workspaces, one click each.
welcome-window-title = zyv - Welcome

## window-

window-controls-close = Close
window-controls-maximize = Maximize
window-controls-mini-toggle = Mini Toggle
window-controls-minimize = Minimize
window-controls-pieces = Buttons
    .description = Drag along the bar to reorder; drag between the rows, or use a chip's x and plus, to hide and show. The mini toggle shows once a mini layout is assigned
window-controls-pin = Pin
window-controls-pin-mini-only = Pin Only on Mini
    .description = Show the pin only while the window is on the mini layout. Pinning on Wayland needs KWin and an install outside Flatpak
window-controls-pin-tip-off = Stop keeping above other windows
window-controls-pin-tip-on = Keep above other windows
window-controls-style = Style
    .description = Flat icons, or the macOS traffic lights
window-controls-style-icons = Icons
window-controls-title = Window Controls
window-controls-traffic-lights = Traffic Lights

## workspace-

workspace-apply-body = This replaces the whole look: layouts, palette, appearance.
workspace-apply-failed = This workspace couldn't be read, so nothing changed.
workspace-apply-imported-body = It's saved to your workspaces. Applying it now replaces the whole look: layouts, palette, appearance.
workspace-apply-imported-title = Imported "{ $name }"
workspace-apply-screen-shader-named = Applies the { $name } overlay shader over the whole window.
workspace-apply-screen-shader-plain = Applies an overlay shader over the whole window.
workspace-apply-shader-count =
    { $count ->
            [one] Includes { $count } shader: { $names }
           *[other] Includes { $count } shaders: { $names }
        }
workspace-requires-missing =
    { $count ->
            [one] Uses a plugin that isn't running: { $plugins }
           *[other] Uses { $count } plugins that aren't running: { $plugins }
        }
workspace-apply-shaders-approve-body = Approving lets them run on this machine. Applying without them leaves the look bare, with the shaders still in its pool.
workspace-apply-shaders-plain-body = Applying without them leaves the look bare, with the shaders still in its pool.
workspace-byline-author = by { $author }
workspace-byline-version = version { $version }
workspace-context-add-panel = Add Panel
workspace-dialog-apply = Apply
workspace-dialog-apply-title = Apply "{ $name }"?
workspace-dialog-approve-apply = Approve and Apply
workspace-dialog-cancel = Cancel
workspace-dialog-close = Close
workspace-dialog-close-title = Close "{ $name }"?
workspace-dialog-export = Export
workspace-dialog-layout-name-placeholder = Layout name
workspace-dialog-not-now = Not Now
workspace-dialog-overwrite = Overwrite
workspace-dialog-overwrite-title = Overwrite "{ $name }"?
workspace-dialog-save = Save
workspace-dialog-save-layout-title = Save Layout
workspace-dialog-save-workspace-title = Save Workspace
workspace-dialog-with-shaders = With Shaders
workspace-dialog-without-shaders = Without Shaders
workspace-dialog-workspace-name-placeholder = Workspace name
workspace-drop-add-queue = Add to queue
workspace-drop-play-now = Play now
workspace-hint-or = or
workspace-hint-then = then
workspace-import = Import
workspace-launcher-hint = Add your first panel to start building, or choose a preset under Workspace > Apply Workspace
workspace-launcher-need-help = Need help?
workspace-launcher-open-welcome = Open the welcome window
workspace-launcher-title = An empty window
workspace-layout-apply-body = This replaces this window's current layout.
workspace-layout-overwrite-body = This replaces the saved layout with the current one.
workspace-layout-preset-restore-failed = This window's layout preset couldn't be restored, so it starts empty.
workspace-layout-restore-failed = The saved layout couldn't be restored, so this window starts empty.
workspace-mini-tip-back = Back to the full layout
workspace-mini-tip-shrink = Shrink to the mini player
workspace-overwrite-body = This replaces the saved workspace with the current look.
workspace-panel-locked-close-body = This panel is pinned in place. Closing it takes it out of the layout.
workspace-save-current = Save Current
workspace-screen-shader-hint-before = Turn it off any time with
workspace-workspace-restore-failed = The workspace's layout couldn't be restored, so this window starts empty.
workspace-shipped-default = (Default)
workspace-shipped-default-blurb = What zyv looks like out of the box: translucent surfaces over the desktop, no window chrome, art tinting off. The starting point every other look here is a departure from.
workspace-shipped-critters-blurb = The whole app as a 1-bit print: an ordered dither over every surface, tones that crush with the sub-bass and a noise wall that writhes with the song, after the prints that inspired it.
workspace-shipped-diffuse-blurb = Just the playing album: the cover and the playback card as one group filling the window, transparent surfaces over the backdrop, seam-free. The library, the queue, and the lyrics wait in a drawer on the right edge, sliding out over the music when the handle is hovered. Monochrome, so the color comes from the covers.
workspace-shipped-metro-blurb = Flat panels and comfortable rows in Segoe UI, with art theming on so the whole palette follows whatever cover is playing.
workspace-shipped-phosphor-blurb = Monospace everything. Consolas, green on black, no cover in quick play: a terminal that happens to play music.
workspace-shipped-vinylux-blurb = A circular CD render of the cover, the metadata fields down the left and album-grouped tracks with rating dots.
workspace-shipped-dentreck-blurb = The layout this whole project is an argument with. Opaque panels, artist and album filter columns, a dense track table, and the menubar right where it always was.
workspace-shipped-llama-klangor-blurb = Another classic player the way you remember it rather than the way it was: Tahoma, dark, no chrome, a dotted spectrum across the top and a shade mode on the mini layout.

## dictionary-

dictionary-summary-ipadic = The Japanese dictionary behind kanji readings. Without it, kana and hangul still romanize and Chinese still reads as pinyin, but a kanji title is skipped
font-picker-default = Default
font-picker-search = Search fonts
status-report-indexed = { $count } indexed
status-report-unchanged = { $count } unchanged
status-report-untagged = { $count } untagged
status-report-removed = { $count } removed
status-report-unreachable =
    { $count ->
        [one] { $count } folder unreachable
       *[other] { $count } folders unreachable
    }
status-report-stopped-early = stopped early
status-report-updated = { $count } updated
status-report-renamed = { $count } renamed

## reason-
reason-no-connection = no connection
reason-not-utf8 = stream did not contain valid UTF-8
reason-cut-short = the request was cut short: a command is waiting
reason-bad-url = Bad URL
reason-unknown-scheme = Unknown Scheme
reason-too-many-redirects = Too Many Redirects
reason-bad-status = Bad Status
reason-bad-header = Bad Header
reason-http-error = HTTP status error
reason-bad-proxy = Malformed proxy
reason-proxy-unreachable = Proxy failed to connect
reason-proxy-refused = Provided proxy credentials are incorrect
reason-host-not-found = the host name could not be found
reason-connect-failed = the connection could not be made
reason-network-error = the connection broke off
reason-service-returned = service returned { $status }
reason-server-returned = server returned { $status }
reason-no-trash = no usable trash
reason-not-trashed = could not be moved to the trash
reason-not-appimage = not running from an AppImage
reason-no-data-folder = no user data folder to put the entry in
reason-nothing-to-measure = there's nothing left to measure
reason-nothing-to-analyze = there's nothing left to analyze
reason-nothing-to-romanize = nothing left to romanize
reason-cancelled = cancelled
reason-server-error = the server returned an error
reason-unrecognized-answer = the answer was not understood
reason-no-token = no token in the response
reason-no-session = no session in the response
reason-no-weights = this model has no weights
reason-no-audiodb-key = no TheAudioDB key
reason-no-acoustid-key = no AcoustID application key
reason-no-image = server returned no image
reason-system-eacces = Permission denied
reason-system-eperm = Operation not permitted
reason-system-enoent = No such file or directory
reason-system-enospc = No space left on device
reason-system-edquot = Disk quota exceeded
reason-system-erofs = Read-only file system
reason-system-eexist = File exists
reason-system-eisdir = Is a directory
reason-system-enotdir = Not a directory
reason-system-enotempty = Directory not empty
reason-system-eio = Input/output error
reason-system-ebusy = Device or resource busy
reason-system-etxtbsy = Text file busy
reason-system-exdev = Invalid cross-device link
reason-system-enametoolong = File name too long
reason-system-eloop = Too many levels of symbolic links
reason-system-emfile = Too many open files
reason-system-enomem = Cannot allocate memory
reason-system-econnrefused = Connection refused
reason-system-etimedout = Connection timed out
reason-system-ehostunreach = No route to host
reason-system-enetunreach = Network is unreachable
reason-system-econnreset = Connection reset by peer
reason-system-epipe = Broken pipe
