### Deutsche Übersetzung von zyv (de). Sie spiegelt die Quelle en-CA Schlüssel
### für Schlüssel und in derselben Reihenfolge; Variablen bleiben unverändert.
###
### Glossar (ein Wort pro Begriff, überall gleich):
###   track = Titel (Pl. Titel) · album = Album (Pl. Alben) · artist = Künstler
###   queue = Warteschlange · playlist = Playlist (Pl. Playlists)
###   panel = Panel (Pl. Panels) · workspace = Arbeitsbereich · layout = Layout
###   shader = Shader · preset = Preset (Pl. Presets) · scrobble = scrobbeln, Scrobble
###   pass = Durchlauf · library = Mediathek · folder = Ordner · tag = Tag (Pl. Tags)
###   cover = Cover · bookmark = Lesezeichen · signal = Signal · route = Verknüpfung
###   slot = Slot · listen = Wiedergabe · backdrop = Hintergrund · overlay = Overlay
###   seek bar = Positionsleiste · knob = Regler · chip = Chip · settings = Einstellungen
###   reading (romanised name) = Umschrift · Anrede: du. Formate, Protokolle und Dienste (FLAC, ReplayGain, MPRIS, Last.fm,
###   Subsonic, Milkdrop, WGSL) bleiben unübersetzt.

## about- (Über zyv)

about-check-failed = GitHub nicht erreichbar
about-check-for-updates = Nach Updates suchen
about-checking = Wird geprüft …
about-download = Herunterladen
about-downloading = Wird heruntergeladen … { $percent } %
about-get-it = Holen
about-license-lead = Lizenz:
about-notice-lead = Hinweise zu Drittanbietern:
about-release-notes = Versionshinweise
about-restart-now = Jetzt neu starten
about-up-to-date = Du hast die neueste Version
about-update-failed = Das Update ist fehlgeschlagen: { $error }
about-version = Version { $version }
about-version-available = Version { $version } ist verfügbar
about-version-ready = Version { $version } ist bereit
about-window-title = zyv - Über
about-copyright = Copyright

## ago- (vergangene Zeit)

ago-just-now = gerade eben
ago-minutes = vor { $count } Min.
ago-hours = vor { $count } Std.
ago-days = vor { $count } T.
ago-weeks = vor { $count } Wo.
ago-years = vor { $count } J.

## align- (Ausrichtung)

align-row = Ausrichtung
    .description = Wohin der Inhalt rückt, wenn das Panel mehr Platz hat als nötig

## arrange- (Anordnen)

arrange-shown = Angezeigt
    .description = Die platzierten Chips, in der Reihenfolge ihrer Anzeige
arrange-hidden = Ausgeblendet
    .description = Die nicht platzierten Chips; zieh einen nach oben, um ihn anzuzeigen
arrange-add-row = Zeile hinzufügen

## art- (Album-Karussell)

art-always = Cover auch ohne Wiedergabe zurückgesetzt lassen; nur ein Cover unter dem Zeiger erscheint voll
art-convert = Konvertieren …
    .description = Die gewählten Titel in ein anderes Format konvertieren
art-covers-section = Cover
art-desaturate = Alle Cover außer dem des laufenden Albums in Graustufen zeigen; unter dem Zeiger kehrt die Farbe zurück
art-dim-while-playing = Alle Cover außer dem des laufenden Albums abblenden; unter dem Zeiger leuchtet ein Cover wieder auf
art-disc-style = Disc-Stil
art-edit-tags = Tags bearbeiten …
    .description = Den Tag-Editor für die gewählten Titel öffnen
art-fill-panel = Panel füllen
art-follow-description = Bei jedem Titelwechsel zum laufenden Album scrollen
art-glow = Leuchten
art-label-position = Beschriftungsposition
art-letter-rail = Buchstabenleiste
art-layout-section = Layout
art-perspective = Perspektive
art-recede = Zurückweichen
art-spacing = Abstand
art-stride = Schrittweite
art-visible = Sichtbare Cover
art-tilt = Neigung
art-reflections = Spiegelungen
art-resume-description = Nach dem Stöbern zum laufenden Album zurückgleiten
art-shadows = Schatten
art-smooth-description = Zum Album gleiten statt springen
art-title = Album-Karussell
art-vertical-layout = Vertikales Layout
art-preset-gallery = Galerie
art-preset-spotlight = Rampenlicht
art-preset-browse = Stöbern
art-preset-jukebox = Jukebox

## artist- (Künstlerraster)

artist-grid-clear-picked = Gewählte Künstler aufheben
    .description = Die in diesem Raster gewählten Künstler aufheben
artist-grid-desaturate = Während der Wiedergabe entsättigen
    .description = Alle Kacheln außer der des laufenden Künstlers in Graustufen zeigen; beim Darüberfahren kehrt die Farbe einer Kachel zurück
artist-grid-dim-while-playing = Während der Wiedergabe abblenden
    .description = Alle Kacheln außer der des laufenden Künstlers abblenden; beim Darüberfahren leuchtet eine Kachel wieder auf
artist-grid-follow-description = Bei jedem Titelwechsel zum laufenden Künstler scrollen
artist-grid-group-mode = Eine Kachel pro
    .description = Der genannte Albuminterpret hält die Gäste einer Platte beim Act, der sie veröffentlicht hat; der Titelinterpret gibt jedem Gastauftritt eine eigene Kachel
artist-grid-pick-filters = Auswahl filtert die Mediathek
    .description = Ein Klick auf einen Künstler grenzt jedes Panel, das der gemeinsamen Suche folgt, auf ihn ein; aus bleibt der Klick eine einfache Auswahl
artist-grid-play-artists = { $count } Künstler abspielen
artist-grid-portraits = Künstlerporträts
    .description = Das eigene Bild jedes Künstlers zeigen, einmal pro Name gesucht und auf der Festplatte gespeichert; aus zeigt das Cover des ersten Albums
artist-grid-resume-description = Nach dem Stöbern zum laufenden Künstler zurückgleiten
artist-grid-section-grouping = Gruppierung
    .description = Wie Künstler zu Kacheln gruppiert werden
artist-grid-show-names = Namen zeigen
    .description = Den Künstler unter jede Kachel schreiben statt nur beim Überfahren
artist-grid-smooth-description = Zum Künstler gleiten statt springen
artist-grid-tally =
    { $albums ->
        [one] { $albums } Album, { $tracks } Titel
       *[other] { $albums } Alben, { $tracks } Titel
    }
artist-grid-track-artist = Titelinterpret
    .description = Eine Kachel für jeden Titelinterpreten
artist-grid-preset-spotlight = Rampenlicht
artist-grid-preset-compact = Kompakt
artist-grid-preset-browse = Stöbern
artist-grid-preset-shelf = Regal
artist-grid-preset-portraits = Porträts

## autoeq- (AutoEq)

autoeq-window-title = AutoEq
autoeq-placeholder = Kopfhörer oder IEM suchen (z. B. HD 600, AirPods, Zero) …
autoeq-search = AutoEq durchsuchen
autoeq-searching = Suche läuft …
autoeq-loading = AutoEq-Datenbank wird geladen …
autoeq-none = Keine Kopfhörerprofile passen zu „{ $text }“
autoeq-failed = AutoEq-Fehler: { $reason }
autoeq-apply = Anwenden
autoeq-applied = Angewendet
autoeq-import-file = Preset-Datei importieren
autoeq-save = Speichern
autoeq-saved = Gespeichert
    .description = Dieses Profil ist auf diesem Computer gespeichert
autoeq-saved-info = Gespeichert als „{ $name }“
autoeq-save-failed = Die Preset-Datei konnte nicht geschrieben werden
autoeq-applied-info = Angewendet: { $name } ({ $source })
autoeq-applied-info-preamp = Angewendet: { $name } ({ $source }), Vorverstärkung { $db } dB
autoeq-imported-info = Importiert: { $name }
autoeq-imported-info-preamp = Importiert: { $name }, Vorverstärkung { $db } dB
autoeq-read-failed = Die Datei konnte nicht geöffnet werden: { $reason }
autoeq-parse-failed = Das Profil konnte nicht gelesen werden: { $reason }
autoeq-import-untitled = Eigenes

## bake- (Metadaten einbetten)

bake-window-title = zyv - Gespeicherte Metadaten einbetten
bake-title = Gespeicherte Metadaten einbetten
bake-intro = Schreibt gespeicherte Metadaten in die Dateien selbst, damit auch andere Player sie lesen. Nichts wird neu berechnet.
bake-formats = Nur MP3 und FLAC; andere Formate und CUE-Titel werden übersprungen
bake-source-lyrics = Songtexte
bake-source-gain = ReplayGain
bake-source-acoustic = Klangbeschreibungen
bake-detail-nothing = nichts Gespeichertes zum Einbetten
bake-detail-only-skipped = nichts zu schreiben, { $skipped } übersprungen
bake-detail-writes =
    { $count ->
            [one] { $count } Datei zu schreiben
           *[other] { $count } Dateien zu schreiben
        }
bake-detail-writes-skipped =
    { $count ->
            [one] { $count } Datei zu schreiben, { $skipped } übersprungen
           *[other] { $count } Dateien zu schreiben, { $skipped } übersprungen
        }
bake-error-read = Die Mediathek konnte nicht gelesen werden: { $error }
bake-survey-counting = Mediathek wird durchgesehen …
bake-survey-progress = Tags werden gelesen, { $done } von { $total }
bake-nothing-to-embed = Nichts einzubetten: Die Dateien enthalten bereits alles, was zyv gespeichert hat
bake-rewrites =
    { $count ->
        [one] { $count } Datei wird neu geschrieben
       *[other] { $count } Dateien werden neu geschrieben
    }
bake-hint-before = Drücke
bake-hint-key = Enter
bake-hint-after = zum Einbetten
bake-embed = Einbetten
bake-cancel = Abbrechen
bake-summary-files =
    { $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }
bake-summary-updated = { $files } aktualisiert
bake-summary-stopped = Angehalten nach { $files } aktualisiert
bake-summary-skipped = , { $count } übersprungen
bake-summary-failed = , { $count } fehlgeschlagen

## biography- (Biografie)

biography-active-between = Aktiv { $from }–{ $to }
biography-active-since = Aktiv seit { $from }
biography-background = Hintergrund
    .description = Das Fanart des Künstlers hinter dem Text, gedämpft und nach unten auslaufend
biography-background-opacity = Deckkraft des Hintergrunds
    .description = Wie stark das Fanart hinter dem Text durchscheint
biography-cycle = Kopfbilder wechseln
    .description = Banner und Fanarts des Künstlers im Kopf mit Überblendung durchlaufen, und mit den Pfeilen, die beim Überfahren erscheinen, von Hand blättern
biography-cycle-interval = Wechselintervall
    .description = Wie lange jedes Kopfbild bleibt, bevor das nächste einblendet
biography-fill-width = Breite füllen
    .description = Einen hohen Kopf die volle Breite einnehmen lassen, statt ihn begrenzt und zentriert zu halten
biography-flag = Landesflagge
    .description = Das Land als Flagge statt als zweibuchstabigen Code zeigen
biography-from-lastfm = Von Last.fm
biography-header-banner = Bannerstreifen
    .description = Der breite Logostreifen, den TheAudioDB für den Künstler führt, im Kopf
biography-header-blur = Einpassen mit Unschärfe
    .description = Ohne Proportionen das ganze Bild ins Band einpassen, über einer verschwommenen Fläche seiner selbst, statt es zuzuschneiden
biography-header-fanart = Fanart
    .description = Die 16:9-Fanarts des Künstlers von TheAudioDB, im Kopf
biography-header-height = Kopfhöhe
    .description = Die Höhe des Kopfbands in px, und die Obergrenze für einen Kopf in eigenen Proportionen
biography-header-image = Kopfbild
    .description = Das breite Künstlerbanner oben, oder das Porträt, wenn es kein Banner gibt
biography-header-overlay = Titel auf dem Kopfbild
    .description = Name, Herkunft und Jahre unten über das Kopfbild legen statt darunter
biography-keep-aspect = Seitenverhältnis beibehalten
    .description = Den Kopf in seinen eigenen Proportionen zeigen, statt ihn auf ein Band zuzuschneiden
biography-listeners-count = { $count } Hörer
biography-load-failed = { $name } konnte nicht geladen werden: { $reason }
biography-looking-up = { $name } wird gesucht
biography-name-source = Name aus
    .description = Welcher Tag den Künstler nennt: der eigene Künstler des Titels oder der Albumkünstler bei einer Compilation oder einer Platte voller Gäste
biography-no-artist-tag = Kein Künstler-Tag
    .description = Erscheint, wenn der laufende Titel keinen Künstler-Tag hat
biography-no-text = Noch keine Biografie
biography-not-found = Nichts gefunden für { $name }
biography-plays-count =
    { $count ->
        [one] { $count } Wiedergabe
       *[other] { $count } Wiedergaben
    }
biography-profile = Herkunft und Jahre
    .description = Ländercode und aktive Jahre, von TheAudioDB
biography-refresh = Biografie aktualisieren
biography-seconds = { $count } s
biography-similar-artists = Ähnliche Künstler
    .description = Verwandte Künstler nach Hördaten, als Chips: ein Klick wechselt das Blatt zu einem, und ein Suchsymbol bei denen, die die Bibliothek hat, wählt sie in der Suche aus
biography-similar-heading = Ähnlich
biography-stats = Statistik
    .description = Hörer und Wiedergaben auf Last.fm, unter dem Namen
biography-tags = Tags
    .description = Die Genre-Tags als Reihe von Chips
biography-title = Biografie
biography-top-tracks = Beliebteste Titel
    .description = Die meistgespielten Titel auf Last.fm: ein Klick spielt jeden, den die Bibliothek hat, das Plus reiht ihn ein
biography-top-tracks-count = Anzahl der Titel
    .description = Wie viele der beliebtesten Titel aufgelistet werden
biography-top-tracks-heading = Beliebteste Titel
biography-preset-reader = Lesen
biography-preset-poster = Poster
biography-preset-discover = Entdecken
biography-preset-compact = Kompakt

## bookmark- (Lesezeichen)

bookmark-new-title = Neues Lesezeichen
bookmark-edit-title = Lesezeichen bearbeiten
bookmark-window-title = zyv - { $verb }
bookmark-name = Name
bookmark-name-placeholder = Optional; ohne Namen steht die Zeit da
bookmark-position = Bei { $time }
bookmark-color = Farbe
    .description = Die Farbe der Lesezeichenmarke auf der Positionsleiste
bookmark-color-accent = Akzentfarbe des Themes
bookmark-color-custom = Eigene …
bookmark-color-red = Rot
bookmark-color-orange = Orange
bookmark-color-yellow = Gelb
bookmark-color-green = Grün
bookmark-color-teal = Petrol
bookmark-color-blue = Blau
bookmark-color-purple = Lila
bookmark-color-pink = Rosa
bookmark-save = Speichern
bookmark-hint-before = Drücke
bookmark-hint-key = Enter
bookmark-hint-after = zum Speichern
bookmark-menu-play = Ab hier abspielen
    .description = Den Titel ab diesem Lesezeichen abspielen
bookmark-menu-rename = Umbenennen …
bookmark-menu-color = Farbe
bookmark-menu-move = Zum Abspielpunkt verschieben
bookmark-menu-remove = Entfernen
bookmark-menu-remove-many = { $count } Lesezeichen entfernen

## bookmarks- (Lesezeichenliste)

bookmarks-title = Lesezeichen
bookmarks-empty = Noch keine Lesezeichen. Drücke M während der Wiedergabe, um eins zu setzen, oder Umschalt+M, um es zu benennen.

## button- (Schaltflächen)

button-state-playback = Wiedergabe
button-state-playback-playing = Läuft
button-state-playback-paused = Pausiert
button-state-repeat = Wiederholen
button-state-repeat-off = Aus
button-state-repeat-all = Warteschlange
button-state-repeat-one = Titel
button-state-shuffle = Zufallsreihenfolge
button-state-shuffle-random = Zufällig
button-state-shuffle-similar = Ähnlich
button-state-shuffling = Zufallswiedergabe
button-state-shuffling-on = An
button-state-shuffling-off = Aus
button-state-mute = Stumm
button-state-mute-muted = Stumm
button-state-mute-unmuted = Ton an
button-state-stop-after = Nach Titel stoppen
button-state-stop-after-armed = Aktiviert
button-state-stop-after-off = Aus
button-state-ab-repeat = A-B-Wiederholung
button-state-ab-repeat-off = Keine Marken
button-state-ab-repeat-a-set = A gesetzt
button-state-ab-repeat-looping = Wiederholt
button-state-continuation = Weiterspielen
button-state-continuation-off = Aus
button-state-continuation-continue = Die Liste entlang
button-state-continuation-weighted = Ungespieltes zuerst
button-state-stop = Stopp
button-state-stop-active = Etwas geladen
button-state-stop-idle = Nichts geladen
button-state-crossfade = Überblenden
button-state-crossfade-off = Aus
button-state-crossfade-on = An
button-state-crossfade-albums = Innerhalb von Alben überblenden
button-state-crossfade-albums-off = Aus
button-state-crossfade-albums-on = An
button-state-sleep = Schlaf-Timer
button-state-sleep-armed = Aktiviert
button-state-sleep-off = Aus
button-state-eq = Equalizer
button-state-eq-on = An
button-state-eq-off = Aus
button-state-exclusive-output = Exklusive Ausgabe
button-state-exclusive-output-on = An
button-state-exclusive-output-off = Aus
button-state-replaygain = ReplayGain
button-state-replaygain-off = Aus
button-state-replaygain-track = Titel
button-state-replaygain-album = Album
button-state-theme = Theme
button-state-theme-dark = Dunkel
button-state-theme-light = Hell
button-state-design-mode = Designmodus
button-state-design-mode-on = An
button-state-design-mode-off = Aus
button-state-resize-lock = Panelgröße sperren
button-state-resize-lock-locked = Gesperrt
button-state-resize-lock-unlocked = Entsperrt
button-state-menubar = Menüleiste
button-state-menubar-shown = Angezeigt
button-state-menubar-hidden = Ausgeblendet
button-state-decorations = Fensterrahmen des Systems
button-state-decorations-on = An
button-state-decorations-off = Aus
button-state-art-theming = Farben vom Song
button-state-art-theming-on = An
button-state-art-theming-off = Aus
button-state-quit-to-tray = Im Infobereich bleiben
button-state-quit-to-tray-on = An
button-state-quit-to-tray-off = Aus
button-state-seams = Panelfugen
button-state-seams-on = An
button-state-seams-off = Aus
button-state-readings = Namen in Umschrift
button-state-readings-on = An
button-state-readings-off = Aus
button-state-scrobbling = Scrobbeln
button-state-scrobbling-on = An
button-state-scrobbling-off = Aus
button-state-discord = Discord-Status
button-state-discord-on = An
button-state-discord-off = Aus
button-state-broadcast = Icecast-Stream
button-state-broadcast-on = An
button-state-broadcast-off = Aus
button-state-capture = Song-Aufnahme
button-state-capture-on = An
button-state-capture-off = Aus
button-state-favourite = Favorit
button-state-favourite-on = Favorit
button-state-favourite-half = Favorit auf einer Seite
button-state-favourite-off = Kein Favorit
button-state-favourite-none = Nichts zu markieren
button-state-mini = Mini-Layout
button-state-mini-mini = Mini
button-state-mini-primary = Haupt
button-state-watch-folders = Ordner überwachen
button-state-watch-folders-on = An
button-state-watch-folders-off = Aus
button-state-post-shader = Overlay-Shader
button-state-post-shader-on = An
button-state-post-shader-off = Aus
button-state-backdrop-shader = Hintergrund-Shader
button-state-backdrop-shader-on = An
button-state-backdrop-shader-off = Aus
button-state-backdrop-all-windows = Hintergrund in allen Fenstern
button-state-backdrop-all-windows-on = An
button-state-backdrop-all-windows-off = Aus
button-state-milkdrop-backdrop = Milkdrop-Hintergrund
button-state-milkdrop-backdrop-on = An
button-state-milkdrop-backdrop-off = Aus
button-state-milkdrop-hard-cuts = Harte Milkdrop-Schnitte
button-state-milkdrop-hard-cuts-on = An
button-state-milkdrop-hard-cuts-off = Aus
button-state-milkdrop-lock = Milkdrop-Preset sperren
button-state-milkdrop-lock-locked = Gesperrt
button-state-milkdrop-lock-unlocked = Entsperrt
button-editor-section-buttons = Schaltflächen
button-editor-section-layout = Layout
    .description = Die Schaltflächen der Leiste, in ihrer Reihenfolge. Jede Schaltfläche beginnt in der Ablage unten; wer eine zurück nach unten zieht, nimmt sie von der Leiste, ohne sie zu löschen.
button-editor-add = Schaltfläche hinzufügen
button-editor-empty = Noch keine Schaltflächen. Füge eine hinzu und wähle, was sie tut.
button-editor-unnamed = Kein Befehl
button-editor-action = Befehl
    .description = Was ein Klick auf diese Schaltfläche tut.
button-editor-action-none = Befehl wählen
button-editor-action-search = Befehle durchsuchen
button-editor-action-empty = Keine Treffer
button-editor-state = Folgt
    .description = Der Player-Zustand, dem Symbol, Farbe und Tooltip dieser Schaltfläche folgen.
button-editor-state-none = Nichts
button-editor-case-always = Immer
button-editor-preview = Vorschau
button-editor-icon = Symbol
button-editor-icon-none = Keines
button-editor-icon-search = Symbole durchsuchen
button-editor-color = Farbe
button-editor-tip = Tooltip
button-editor-tip-placeholder = Was beim Überfahren erscheint

## choice- (Auswahl)

choice-both = Beides
choice-dim = Abblenden
choice-hide = Ausblenden

## columns- (Spalten)

columns-album-artist-sort = Albuminterpret (Sortierung)
columns-album-sort = Album (Sortierung)
columns-artist-sort = Künstler (Sortierung)
columns-bits = Bits
columns-bpm = BPM
columns-codec = Codec
columns-cover = Cover
columns-fav = Fav.
columns-gain = Gain
columns-kbps = kbit/s
columns-khz = kHz
columns-name = Name
columns-number = Nummer
columns-scanned = Erfasst
columns-similar = Ähnlich
columns-source = Quelle
columns-title-sort = Titel (Sortierung)

## composite- (Verbund-Panel)

composite-add-panel = Panel hinzufügen
composite-host-settings = Einstellungen: { $host }
composite-move-left = Nach links
composite-move-right = Nach rechts
composite-remove = Entfernen
composite-replace = Ersetzen

## console- (Konsole)

console-clear = Leeren
console-copy = Kopieren
console-empty-filtered = Nichts auf diesen Stufen
console-empty-none = Noch nichts protokolliert
console-filter-error = Fehler
console-filter-info = Info
console-filter-warn = Warnung
console-follow = Mitlaufen
console-line-count =
    { $count ->
        [one] { $count } Zeile
       *[other] { $count } Zeilen
    }
console-open-button = Konsole öffnen
console-reveal = Im Ordner zeigen
console-window-title = zyv - Konsole

## content- (Inhalt)

content-filter = Filter
content-no-track = Kein Titel
content-total-genres = Genres
content-total-time = Gesamtdauer

## convert- (Konvertieren)

convert-arg-names-file = „{ $token }“ nennt eine Datei; das Ziel ergibt sich aus Ordner und Muster
convert-section-output = Ausgabe
convert-section-preview = Vorschau
convert-arg-not-flag-or-value = „{ $token }“ ist weder eine Option noch deren Wert
convert-check-wrote-nothing = ffmpeg wurde sauber beendet, hat aber nichts geschrieben
convert-custom-ext-empty = Die Endung bestimmt den Container, also ist eine nötig
convert-custom-ext-invalid = „{ $ext }“ ist kein Containername; nur Buchstaben und Ziffern, kein Punkt
convert-dialog-browse = Durchsuchen …
convert-dialog-check-passed = ffmpeg hat damit einen Moment Stille kodiert, sie funktionieren also
convert-dialog-check-waiting = Wird mit ffmpeg geprüft, sobald du aufhörst zu tippen
convert-dialog-checking = Wird mit ffmpeg geprüft …
convert-dialog-choose-folder = Zielordner wählen
convert-dialog-convert-button = Konvertieren
convert-dialog-custom-label = Eigenes
convert-dialog-custom-menu-item = Eigenes …
convert-dialog-custom-note = Argumente werden an Leerzeichen getrennt, also ohne Anführungszeichen; eingebettete Bilder werden bei eigenen Formaten nicht kopiert
convert-dialog-format-not-ready = Das eingegebene Format hat ffmpeg noch nicht bestanden
convert-dialog-label-extension = Endung
convert-dialog-label-format = Format
convert-dialog-label-into = nach
convert-dialog-label-named = benannt
convert-dialog-mirror = Ordner der Mediathek nachbilden
convert-dialog-nothing-to-convert = Nichts zu konvertieren: Jede Zeile wird übersprungen
convert-dialog-pattern-help = / legt einen Ordner an, das Format bestimmt die Endung
convert-dialog-pick-folder = Zielordner wählen
convert-dialog-span-note = { $count } aus einem Cue-Image geschnitten und aus der Mediathek getaggt
convert-dialog-will-convert = { $count } von { $total } werden konvertiert
convert-dialog-window-title = zyv - Konvertieren
convert-ffmpeg-silent-failure = ffmpeg ist ohne Angabe von Gründen fehlgeschlagen
convert-flag-attach = -attach liest eine eigene Datei, was hier nicht erlaubt ist
convert-flag-f = Die Endung bestimmt den Container, -f legst du also nicht selbst fest
convert-flag-i = Die Eingabe ist der gewählte Titel, -i legst du also nicht selbst fest
convert-flag-n = -n ist bei jedem Lauf schon gesetzt
convert-flag-y = Hier wird nichts überschrieben, daher gibt es kein -y; ein vorhandenes Ziel wird übersprungen
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 kbit/s
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 kbit/s
convert-preset-wav = WAV
convert-skip-duplicate = zwei Titel ergeben diesen Namen
convert-skip-exists = schon vorhanden
convert-summary-failed = , { $count } fehlgeschlagen
convert-summary-files =
    { $count ->
        [one] { $count } Datei
       *[other] { $count } Dateien
    }
convert-summary-line = { $files } nach { $dest }
convert-summary-skipped = , { $count } übersprungen
convert-summary-stopped = Angehalten nach { $files } nach { $dest }
convert-version-answered = { $binary } lief, meldete aber keine Version

## cover- (Cover)

cover-art-back = Rückseite
    .description = Das rückseitige Cover zeigen
cover-art-disc = Disc
    .description = Das Disc-Bild zeigen
cover-art-front = Vorderseite
    .description = Das vordere Cover zeigen
cover-artwork = Bild
    .description = Welches Bild gezeigt wird; fehlt es in der Datei, wird das vordere Cover genommen
cover-disc-style = Disc-Stil
    .description = Das Bild als CD oder als Etikett einer Schallplatte gestalten
cover-disc-off = Aus
cover-disc-cd = CD
    .description = Das Bild als CD gestalten
cover-disc-vinyl = Vinyl
    .description = Das Bild als Etikett einer Schallplatte gestalten
cover-editor-choose-image = Bild wählen
cover-editor-left-out = Ausgelassen, weil sich in ihr Format noch keine Bilder schreiben lassen: { $names }
cover-editor-left-out-more = { $names } und { $count } weitere
    .description = Eine Bilddatei für das Cover wählen
cover-editor-multiple = Mehrere
cover-editor-none = Keines
cover-editor-not-an-image = Diese Datei ist kein Bild, das zyv einbetten kann
cover-editor-not-decoded = Dieses Bild konnte nicht dekodiert werden
cover-editor-reading = Aktuelles Bild wird gelesen …
cover-editor-remove = Entfernen
cover-editor-replace = Ersetzen
cover-editor-revert = Zurücksetzen
cover-editor-save-errors = { $count } Dateien fehlgeschlagen; { $error }
cover-editor-saving-progress = Wird gespeichert { $done }/{ $total } …
cover-editor-search-online = Online suchen
cover-editor-slot-artist = Artist
cover-editor-section = Cover
cover-editor-slot-back = Rückseite
cover-editor-slot-front = Vorderseite
cover-editor-slot-media = Medium
cover-editor-will-remove = Wird entfernt
cover-editor-window-title = zyv - Cover-Editor
cover-matcher-blocked-fetching = Vollständiges Bild wird geladen …
cover-matcher-blocked-no-cover = Kein Cover zum Setzen
cover-matcher-blocked-pick = Wähle ein Cover, um es zu setzen
cover-matcher-cover-count =
    { $count ->
        [one] { $count } Cover
       *[other] { $count } Cover
    }
cover-matcher-editor-closed = Der Cover-Editor wurde geschlossen
cover-matcher-no-covers = Keine Cover gefunden
cover-matcher-search-failed = Suche fehlgeschlagen: { $error }
cover-matcher-searching = Searching...
cover-matcher-set-cover = Cover setzen
cover-matcher-setting = Wird gesetzt …
cover-matcher-tile-info = { $provider }  { $width } px
cover-matcher-unsupported-format = Nicht unterstütztes Bildformat
cover-matcher-window-title = zyv - Cover-Suche
cover-spin = Drehen
    .description = Die Disc drehen, während ein Titel spielt; gilt für das Disc-Bild oder einen Disc-Stil
cover-spin-disc = Disc drehen
cover-spin-ramp = Anlauf der Drehung
    .description = Wie lange die Disc braucht, um die volle Geschwindigkeit zu erreichen und wieder auszulaufen
cover-spin-speed = Drehgeschwindigkeit
    .description = Volle Geschwindigkeit, in Umdrehungen pro Minute
cover-stretch = Strecken
    .description = Das Panel füllen, ohne das Seitenverhältnis des Bildes zu beachten
cover-stretch-to-fill = Strecken zum Füllen
cover-title = Cover
cover-preset-turntable = Plattenspieler
cover-preset-cd-player = CD-Player
cover-preset-disc-scan = Disc-Ansicht
cover-preset-preview = Vorschau

## cue- (Marken)

cue-menu-insert = Marke hier einfügen
cue-menu-bookmark = Lesezeichen hier setzen
cue-menu-remove = Marke entfernen

## directory- (Senderverzeichnis)

directory-window-title = Senderverzeichnis
directory-placeholder = Sender auf radio-browser.info finden
directory-search = Verzeichnis durchsuchen
directory-add = Hinzufügen
directory-add-play = Hinzufügen und abspielen
directory-added = In deinen Sendern
directory-searching = radio-browser.info wird durchsucht …
directory-none = Nichts im Verzeichnisdienst passt zu „{ $text }“
directory-failed = Der Verzeichnisdienst hat nicht geantwortet: { $reason }
directory-bitrate = { $kbps } kbit/s

## dock- (Andockbereich)

dock-empty-tab = Leerer Tab
dock-unnamed = Ohne Titel
dock-tiles = Kachelansicht
dock-zoom-in = Vergrößern
dock-zoom-out = Verkleinern
dock-collapse = Einklappen
dock-expand = Ausklappen

## drawer- (Schublade)

drawer-add-tooltip = Schubladen-Panel hinzufügen
drawer-answers = Reagiert auf
    .description = Welche Auswahl die Schublade öffnet: nur die in ihrem eigenen Haupt-Panel oder die in jedem Panel außerhalb
drawer-dim = Abblenden
    .description = Wie stark das Haupt-Panel hinter der offenen Schublade abgeblendet wird
drawer-edge = Kante
    .description = Die Kante, an der die Schublade ruht und aus der sie herausgleitet
drawer-edge-bottom = Unten
drawer-edge-top = Oben
drawer-handle = Griff
    .description = Den Griff an der Kante des Panels zeigen. Ausgeblendet ist von der Schublade nichts zu sehen, bis etwas gewählt wird; dann bleibt der Griff, solange die Auswahl besteht, sodass eine zugeklappte Schublade wieder herausgezogen werden kann
drawer-open-on = Öffnen bei
    .description = Verweilen auf dem Griff öffnet die Schublade immer; Auswahl fügt eine Auswahl im Haupt-Panel hinzu
drawer-pin-open = Offen anheften
drawer-reveal = Öffnungsweite
    .description = Wie viel des Panels die offene Schublade bedeckt
drawer-scope-elsewhere = Anderswo
drawer-scope-main = Haupt-Panel
drawer-title = Schublade
drawer-trigger-hover = Überfahren
drawer-trigger-selection = Auswahl

## duplicates- (Duplikate)

duplicates-auto-select = Automatisch wählen
duplicates-check-to-trash = Kopien ankreuzen, um sie in den Papierkorb zu legen
duplicates-copy-count =
    { $count ->
            [one] { $count } Kopie
           *[other] { $count } Kopien
        }
duplicates-different-albums = verschiedene Alben
duplicates-filter-placeholder = Nach Titel, Künstler oder Ordner filtern
duplicates-groups-summary =
    { $groups ->
        [one] { $groups } Gruppe, { $extras } zusätzliche Kopien
       *[other] { $groups } Gruppen, { $extras } zusätzliche Kopien
    }
duplicates-library-loading = Die Mediathek wird noch geladen; versuch es gleich noch einmal.
duplicates-no-duplicates = Keine Duplikate gefunden.
duplicates-no-filter-matches = Keine Gruppe passt zum Filter.
duplicates-policy-newest = Neueste behalten
duplicates-policy-oldest = Älteste behalten
duplicates-policy-quality = Beste Qualität behalten
duplicates-scan-hint = Die Mediathek nach Titeln durchsuchen, die mehr als einmal vorkommen.
duplicates-select-none = Keine wählen
duplicates-selected-count = { $count } gewählt
duplicates-trash-button =
    { $count ->
        [0] In den Papierkorb
        [one] In den Papierkorb ({ $count })
       *[other] In den Papierkorb ({ $count })
    }
duplicates-trash-error = { $name }: { $error }
duplicates-trash-result =
    { $count ->
        [one] { $count } Datei in den Papierkorb verschoben
       *[other] { $count } Dateien in den Papierkorb verschoben
    }
duplicates-trash-result-failed = { $count } in den Papierkorb verschoben, { $failed } fehlgeschlagen
duplicates-trashing = In den Papierkorb { $done }/{ $total } …
duplicates-window-title = zyv - Duplikate
duplicates-scanning = Wird durchsucht …

## eq- (Equalizer)

eq-analyzer-bars = Balken
eq-analyzer-off = Kein Analysator
eq-analyzer-wave = Welle
eq-band-badge = Band-Plakette
eq-band-label = Band { $number }
eq-click-nothing = Nichts
    .description = Ein Klick auf das Widget tut nichts
eq-click-open = Öffnen
eq-click-section = Klick
eq-click-toggle = Umschalten
eq-autoeq = AutoEq
eq-convolver-spatial = Räumlich
eq-convolver-profile-label = Profil
eq-convolver-no-file = Keine IR geladen (eingebauter Crossfeed)
eq-convolver-load = IR laden …
eq-convolver-clear = Leeren
eq-convolver-mode-label = Modus
eq-convolver-mode-virtual-stereo = Virtuelles Stereo
eq-convolver-mode-surround-71 = Surround 7.1
eq-convolver-wet-label = Effektanteil
eq-convolver-width-label = Breite
eq-convolver-crossfeed-label = Crossfeed
eq-convolver-gain-label = Verstärkung
eq-convolver-speakers-title = Lautsprecherpegel
eq-convolver-reset = Zurücksetzen
eq-convolver-fl = Vorne L
    .description = Der vordere linke Lautsprecher
eq-convolver-fr = Vorne R
eq-convolver-fc = Mitte
eq-convolver-sl = Seite L
eq-convolver-sr = Seite R
eq-convolver-bl = Hinten L
eq-convolver-br = Hinten R
eq-convolver-layout-hesuvi = HeSuVi-HRIR, 14 Kanäle
eq-convolver-layout-true-stereo = Echtes Stereo (4 Kanäle)
eq-convolver-layout-stereo = Stereo (2 Kanäle)
eq-convolver-layout-mono = Mono (1 Kanal)
eq-convolver-layout-generic = Mehrkanal-IR
eq-convolver-error-load = Impulsantwort konnte nicht geladen werden: { $reason }
eq-flatten = Glätten
eq-freq-label = Freq.
eq-gain-label = Gain
eq-heading = Equalizer
eq-help-text = Zieh ein Band, um es zu verschieben; scroll darüber, um es breiter oder schmaler zu machen. Die Verarbeitung läuft vor dem Puffer, der die Soundkarte speist, daher braucht eine Änderung bei offenem Fenster etwa 120 ms bis zu den Lautsprechern.
eq-hint-off = Klicken zum Ausschalten
eq-hint-on = Klicken zum Einschalten
eq-hint-open = Klicken, um den Equalizer zu öffnen
eq-open = Equalizer öffnen
eq-preset-export = Exportieren
eq-preset-export-default = Equalizer
eq-preset-name = Name des Presets
eq-preset-save = Preset speichern
eq-presets = Presets
eq-readout-curve = Kurve
eq-readout-icon = Symbol
eq-readout-section = Anzeige
eq-reset-bands = Bänder zurücksetzen
eq-shape-active =
    { $count ->
        [one] { $count } Band geformt, Spitze { $peak } dB
       *[other] { $count } Bänder geformt, Spitze { $peak } dB
    }
eq-shape-flat = Flach, jedes Band bei 0 dB
eq-spatial-on = Räumlich an
eq-status-off = Equalizer aus
eq-status-on = Equalizer an
eq-title = EQ-Widget
eq-widget-section = Widget
eq-width-label = Breite
eq-window-title = zyv - EQ

## file-chooser- (Dateiauswahl)

file-chooser-open = Öffnen
file-chooser-save = Speichern
file-chooser-file-name = Dateiname
file-chooser-filter = Filter
file-chooser-folder = Ordner
file-chooser-no-such-folder = { $path } ist kein Ordner
file-chooser-playlists = Wiedergabelisten
file-chooser-images = Bilder
file-chooser-shaders = Shader
file-chooser-all-files = Alle Dateien
file-chooser-replace-question = „{ $name }“ gibt es schon. Ersetzen?
file-chooser-replace = Ersetzen
file-chooser-save-as = Speichern unter

## filter- (Filter)

filter-field-artist = Künstler
filter-field-album-artist = Albuminterpret
filter-field-album = Album
filter-field-genre = Genre
filter-field-source = Quelle
filter-field-year = Jahr
filter-field-folder = Ordner
filter-field-comment = Kommentar
filter-unknown = Unbekannt
filter-clear = Filter löschen
filter-add-column = Spalte hinzufügen
filter-add-column-tooltip = Spalte hinzufügen
filter-all = Alle
filter-clear-filters = Filter löschen
filter-clear-selection = Auswahl aufheben
filter-empty = Wähle ein Feld, um zu filtern
filter-over-cap = { $count } weitere, such zum Eingrenzen
filter-remove-column = Spalte entfernen

## folder- (Ordnerbaum)

folder-tree-clear-scope = Ordnerbereich aufheben
folder-tree-collapse-all = Alle einklappen
folder-tree-collapse-branch = Zweig einklappen
folder-tree-cover-art = Cover
    .description = Album-Cover statt des Zeilensymbols zeigen, bei Ordnern oder Titeln
folder-tree-cover-folders = Ordner
folder-tree-cover-songs = Titel
folder-tree-empty = Keine Ordner in der Mediathek
folder-tree-expand-branch = Zweig ausklappen
folder-tree-follow-description = Den laufenden Titel bei jedem Wechsel aufdecken und dorthin scrollen
folder-tree-nonmatch-folders = Nicht passende Ordner
    .description = Ordner ohne Treffer ausblenden oder abgedunkelt lassen
folder-tree-nonmatch-songs = Nicht passende Titel
    .description = In einem passenden Ordner die übrigen Titel abdunkeln oder ausblenden
folder-tree-play-folder = Ordner abspielen
folder-tree-play-songs =
    { $count ->
        [1] Abspielen
        [one] { $count } Titel abspielen
       *[other] { $count } Titel abspielen
    }
folder-tree-resume-description = Nach dem Stöbern zum laufenden Titel zurückscrollen
folder-tree-scope-to-folder = Filter auf Ordner beschränken
folder-tree-smooth-description = Zum Titel gleiten statt springen
folder-tree-stripes-description = Jede zweite Zeile tönen, damit ein tiefer Baum übersichtlich bleibt
folder-tree-title = Baum
folder-tree-preset-covers = Cover
folder-tree-preset-search = Suche
folder-tree-preset-now-playing = Läuft gerade

## genre- (Genreraster)

genre-face-mosaic = Mosaik
genre-face-tinted = Getönt
genre-face-gradient = Verlauf
genre-face-color = Farbe
genre-grid-clear-picked = Gewählte Genres aufheben
genre-grid-desaturate = Während der Wiedergabe entsättigen
    .description = Alle Kacheln außer der des laufenden Genres in Graustufen zeigen; beim Darüberfahren kehrt die Farbe einer Kachel zurück
genre-grid-dim-while-playing = Während der Wiedergabe abblenden
    .description = Alle Kacheln außer der des laufenden Genres abblenden; beim Darüberfahren leuchtet eine Kachel wieder auf
genre-grid-follow-description = Bei jedem Titelwechsel zum laufenden Genre scrollen
genre-grid-merge-many = { $count } Genres in „{ $target }“ zusammenführen
genre-grid-merge-one = „{ $source }“ in „{ $target }“ zusammenführen
genre-grid-pick-filters = Auswahl filtert die Mediathek
    .description = Ein Klick auf ein Genre grenzt jedes Panel, das der gemeinsamen Suche folgt, darauf ein; aus bleibt der Klick eine einfache Auswahl
genre-grid-play-genres = { $count } Genres abspielen
genre-grid-resume-description = Nach dem Stöbern zum laufenden Genre zurückgleiten
genre-grid-show-names = Namen zeigen
    .description = Das Genre unter jede Kachel schreiben statt nur beim Darüberfahren
genre-grid-smooth-description = Zum Genre gleiten statt springen
genre-grid-tally =
    { $albums ->
        [one] { $albums } Album, { $tracks } Titel
       *[other] { $albums } Alben, { $tracks } Titel
    }
genre-grid-tile-face = Kachelgestaltung
    .description = Was eine Kachel zeigt: die Albumcover des Genres, die Cover in der Farbe des Genres getönt oder eine einfarbige Karte mit dem Namen darauf
genre-grid-unmerge =
    { $count ->
        [one] { $count } Wert trennen
       *[other] { $count } Werte trennen
    }
genre-grid-preset-spotlight = Rampenlicht
genre-grid-preset-compact = Kompakt
genre-grid-preset-browse = Stöbern
genre-grid-preset-shelf = Regal
genre-grid-preset-cards = Karten

## goto- (Gehe zu)

goto-placeholder = 1:23, 83 oder 1:02:03
goto-nothing-playing = Es läuft nichts
goto-start-a-track = Spiele zuerst einen Titel ab, um darin zu einer Zeit zu springen
goto-target = Gehe zu { $time }
goto-unreadable = Keine Zeitangabe
goto-hint-before = Drücke
goto-hint-key = Enter
goto-hint-after = zum Springen

## grid- (Albumraster)

grid-menu-scroll = Scrollen
grid-menu-sort = Sortieren
grid-sort-artist = Künstler
grid-sort-album = Album
grid-sort-year = Jahr
grid-sort-added = Zuletzt hinzugefügt
grid-sort-plays = Meistgespielt
grid-letter-rail = Buchstabenleiste
    .description = Die Anfangsbuchstaben am Rand der Wand; ein Klick springt zum ersten Album dieses Buchstabens
grid-vertical-scroll = Vertikal scrollen
grid-horizontal-scroll = Horizontal scrollen
grid-jump-to-playing = Zum laufenden Titel
grid-library-empty = Die Mediathek ist leer
grid-play-albums = { $count } Alben abspielen
grid-vertical-layout = Vertikales Layout
    .description = Die Wand auf und ab scrollen, Zeilen füllen die Breite; aus scrollt sie nach links und rechts, Spalten füllen die Höhe
grid-follow-description = Bei jedem Titelwechsel zum laufenden Album scrollen
grid-resume-description = Nach dem Stöbern zum laufenden Album zurückgleiten
grid-smooth-description = Zum Album gleiten statt springen
grid-section-dimming = Abblenden
grid-section-tiles = Kacheln
grid-dim-while-playing = Während der Wiedergabe abblenden
    .description = Alle Cover außer dem des laufenden Albums abblenden; beim Darüberfahren leuchtet eine Kachel wieder auf
grid-dim-amount = Stärke des Abblendens
    .description = Wie stark die übrigen Cover verblassen; 100 % blendet sie aus
grid-desaturate = Während der Wiedergabe entsättigen
    .description = Alle Cover außer dem des laufenden Albums in Graustufen zeigen; beim Darüberfahren kehrt die Farbe einer Kachel zurück
grid-always = Immer
    .description = Die Cover auch ohne Wiedergabe zurückgenommen lassen; nur die Kachel unter dem Zeiger erscheint voll
grid-show-titles = Titel zeigen
    .description = Album und Künstler unter jedes Cover schreiben statt nur beim Darüberfahren
grid-title-alignment = Ausrichtung der Titel
    .description = Wie die Beschriftungen unter ihren Covern ausgerichtet sind
grid-tile-size = Kachelgröße
    .description = Die längste Kante der Cover-Kacheln; die Spalten teilen die Panelbreite gleichmäßig
grid-gap = Abstand
    .description = Abstand zwischen den Covern; null setzt sie Kante an Kante
grid-art-rounding-description = Die Ecken jedes Covers abrunden; 100 % ist ein Kreis
grid-preset-spotlight = Rampenlicht
grid-preset-compact = Kompakt
grid-preset-browse = Stöbern
grid-preset-shelf = Regal
grid-preset-new-arrivals = Neuzugänge

## group- (Gruppen-Panel)

group-panel-add-slot = Platz hinzufügen
group-panel-move-down = Nach unten
group-panel-move-up = Nach oben
group-panel-remove-slot = Platz entfernen
group-panel-split-side-by-side = Nebeneinander teilen
group-panel-split-stacked = Übereinander teilen
group-panel-swap-panels = Panels tauschen
group-panel-title = Gruppe

## head- (Kopfzeile)

head-piece-artist = Künstler
head-piece-album = Album
head-piece-year = Jahr
head-piece-genre = Genre
head-piece-quality = Qualität
head-piece-tracks = Titel
head-piece-time = Dauer
head-piece-spacer = Abstandhalter
head-piece-divider = Trennlinie
head-piece-art = Cover
    .description = Die Cover-Kachel des Albums
head-unknown = Unbekannt

## headers- (Überschriften)

headers-off = Aus
headers-compact = Kompakt
headers-expanded = Ausführlich

## health- (Zustand der Mediathek)

health-caption-art = { $albums } von { $total }, { $tracks }
health-caption-duplicates = { $groups } über { $tracks }
health-caption-formats = { $unwritable } der { $total }
health-caption-gaps = { $albums } von { $total }
health-caption-missing = { $missing } der { $total } fehlen
health-caption-sort = Albuminterpreten { $album_artists }, Alben { $albums }, Titel { $titles }
health-caption-split = { $tagged } getaggt, { $measured } gemessen, { $missing } fehlen
health-caption-split-refused = { $tagged } getaggt, { $measured } gemessen, { $missing } fehlen, { $refused } ohne Beat
health-checks-menu = Gezählte Tags
health-click-opens = Klick öffnet den Mediathek-Zustand
health-click-section = Klick
health-complete = Nichts fehlt
health-count-groups =
    { $count ->
        [one] { $count } Gruppe
       *[other] { $count } Gruppen
    }
health-desc-acoustic = Titel ohne akustischen Fingerabdruck, für die sich daher nichts ähnlich Klingendes finden lässt.
health-desc-art = Alben ohne Cover, weder in die Dateien eingebettet noch als Bild daneben.
health-desc-duplicates = Gruppen von Titeln mit gleichem Künstler und Titel und etwa gleicher Länge.
health-desc-gaps = Alben, deren Titelnummern eine Zahl überspringen oder bei denen ein Titel gar keine Nummer trägt.
health-desc-genre = Titel, deren Dateien kein Genre tragen.
health-desc-rating = Titel, die du noch nicht bewertet hast.
health-desc-replaygain = Titel ohne Lautheitsmessung, die daher lauter oder leiser spielen als der Rest.
health-desc-sort-names = Wie viele Namen einen Sortiernamen tragen, also die Schreibung, die ihren Platz im Alphabet bestimmt.
health-desc-tempo = Titel ohne Tempo, das Sortieren und Abgleichen nach BPM lesen.
health-desc-writable = Titel in Formaten, die zyv lesen, aber nicht mit Tags beschreiben kann. Ein seltenes fragmentiertes MP4-Layout verweigert das Schreiben ebenfalls; solche Dateien werden hier nicht gezählt.
health-desc-year = Titel ohne Erscheinungsjahr.
health-drill = Diese zeigen
health-fix-analyze = Fehlende analysieren
health-fix-duplicates = Duplikate öffnen
health-fix-genres = Genres taggen
health-fix-measure = Fehlende messen
health-fix-fill = Fehlende ergänzen
health-measuring-art = Cover werden geprüft, { $done } von { $total }
health-measuring-duplicates = Duplikate werden abgeglichen
health-measuring-formats = Dateiformate werden gelesen
health-measuring-gaps = Titelnummern werden geprüft
health-open = Mediathek-Zustand öffnen
health-open-on-click = Mediathek-Zustand per Klick öffnen
    .description = Ein Klick auf das Widget öffnet das Fenster zum Zustand der Mediathek mit der Aufschlüsselung der Abdeckung
health-overview-complete = { $complete } der { $total } vollständig getaggt
health-overview-missing = { $missing } fehlen
health-readout-section = Anzeige
health-running = Läuft
health-section-audio = Audio
health-section-files = Dateien und Struktur
health-section-overview = Überblick
health-section-tags = Tags
health-show-percent = Prozentwert zeigen
    .description = Die Abdeckung neben dem Symbol zeigen; aus bleibt nur das Symbol, die Zahlen erscheinen beim Überfahren
health-tile-acoustic = Klangvektoren
health-tile-album = Album
health-tile-art = Cover
health-tile-artist = Künstler
health-tile-duplicates = Duplikate
health-tile-gaps = Lücken in Alben
health-tile-genre = Genre
health-tile-rating = Bewertung
health-tile-replaygain = ReplayGain
health-tile-sort-names = Sortiernamen
health-tile-tempo = Tempo
health-tile-writable = Nicht unterstützt
health-tile-year = Jahr
health-tile-title = Titel
health-tooltip-missing = Fehlende Tags
health-waiting = Wartet
health-widget-title = Zustands-Widget
health-window-title = zyv - Mediathek-Zustand

## hint- (Hinweise)

hint-press = Drücke
hint-key-enter = Enter

## history- (Verlauf)

history-column-last-played = Zuletzt gespielt
history-live-plays-file = Spielt deine eigene Kopie dieses Songs
history-live-plays-station = Spielt den Sender; deine Mediathek hat keine Kopie dieses Songs
history-descending = Absteigend
    .description = Die Sortierung umkehren
history-empty-never = Jeder Titel wurde schon gespielt
history-empty-recent = Noch keine Wiedergaben
history-headings = Die Liste der letzten Wiedergaben in Albumblöcke teilen; Ausführlich fügt Cover und Statistik hinzu
history-sort-browse = Stöberreihenfolge
history-sort-date-added = Hinzugefügt am
history-sort-menu = Sortieren
    .description = Wie die nie gespielten Titel geordnet werden
history-title = Verlauf
history-view-most = Meistgespielt
history-view-never = Nie gespielt
history-view-recent = Zuletzt gespielt
history-view-recent-short = Zuletzt
history-play-from = Abspielen über
history-unknown-row = Nicht in deiner Mediathek; Doppelklick spielt es über ein Plugin
history-finding = { $source } wird nach { $title } durchsucht …
history-not-found = { $source } hat keinen Treffer für { $title }
history-find-failed = { $source } konnte nicht durchsucht werden: { $reason }
history-no-plugins = Kein laufendes Plugin kann nach diesem Song suchen
history-pick-plugin = Wähle ein Plugin unter „Abspielen über“ im Menü dieser Zeile
history-view-row = Ansicht
    .description = Welcher Ausschnitt der Wiedergabehistorie im Panel erscheint
history-preset-timeline = Zeitleiste
history-preset-charts = Charts
history-preset-discover = Entdecken

## info- (Titelinfo)

info-item-track-no = Titelnr.
info-item-title = Titel
info-item-duration = Dauer
info-item-next = Nächster
info-item-queued = Eingereiht
info-item-output = Ausgabe
info-item-favourite = Favorit
info-item-rating = Bewertung

## keymap- (Tastenbelegung)

keymap-close-window = Fenster schließen
keymap-decrease-font-size = Schrift verkleinern
keymap-focus-search = Suche fokussieren
keymap-go-to-time = Gehe zu Zeit
    .description = Einen Zeitpunkt eingeben und dorthin springen
keymap-step-backward = Schritt zurück
keymap-step-forward = Schritt vor
keymap-group-browsing = Stöbern
keymap-group-editing = Bearbeiten
keymap-group-library = Mediathek
keymap-group-playback = Wiedergabe
keymap-group-view = Ansicht
keymap-group-windows = Fenster
keymap-increase-font-size = Schrift vergrößern
keymap-key-backspace = Rücktaste
keymap-key-delete = Entf
keymap-key-down = Unten
keymap-key-end = Ende
keymap-key-esc = Esc
keymap-key-home = Pos1
keymap-key-insert = Einfg
keymap-key-left = Links
keymap-key-page-down = Bild ab
keymap-key-page-up = Bild auf
keymap-key-right = Rechts
keymap-key-space = Leertaste
keymap-key-tab = Tab
keymap-key-up = Oben
keymap-mod-alt = Alt
keymap-mod-cmd = Cmd
keymap-mod-ctrl = Strg
keymap-mod-fn = Fn
keymap-mod-option = Option
keymap-mod-shift = Umschalt
keymap-mod-super = Super
keymap-mod-win = Win
keymap-new-window = Neues Fenster
keymap-next-track = Nächster Titel
keymap-open-about = „Über“ öffnen
keymap-report-issue = Problem melden
keymap-open-discussions = Diskussionen öffnen
keymap-open-chat = Chat öffnen
keymap-open-console = Konsole
    .description = Die Protokollkonsole öffnen
keymap-open-equalizer = Equalizer öffnen
keymap-open-preset-picker = Preset-Auswahl öffnen
keymap-open-quick-play = Schnellstart
    .description = Die Such-und-Abspiel-Eingabe über dem Fenster öffnen
keymap-open-settings = Einstellungen öffnen
keymap-open-panel-settings = Panel-Einstellungen
    .description = Das Einstellungsfenster des fokussierten Panels öffnen
keymap-open-health = Mediathek-Zustand öffnen
keymap-open-power-search = Erweiterte Suche
    .description = Ein Suchfenster mit eigener Abfrage öffnen, sodass eine Suche dort den Arbeitsbereich nicht berührt
keymap-open-stats = Statistik öffnen
keymap-open-tasks = Aufgaben
keymap-open-welcome = Willkommen öffnen
keymap-play-random = Zufälligen Titel abspielen
keymap-play-similar = Ähnliche Titel abspielen
keymap-previous-track = Vorheriger Titel
keymap-quit = zyv beenden
keymap-reset-font-size = Schriftgröße zurücksetzen
keymap-seek-backward = Zurückspulen
keymap-seek-forward = Vorspulen
keymap-stamp-line = Songtextzeile stempeln
    .description = Die Wiedergabeposition in die gerade bearbeitete Songtextzeile schreiben
keymap-ab-repeat = A-B-Wiederholung setzen
keymap-ab-clear = A-B-Wiederholung löschen
keymap-bookmark = Lesezeichen setzen
    .description = Ein Lesezeichen an der Wiedergabeposition setzen
keymap-bookmark-named = Benanntes Lesezeichen setzen
    .description = Ein Lesezeichen an der Wiedergabeposition setzen und benennen
keymap-prev-bookmark = Vorheriges Lesezeichen
keymap-next-bookmark = Nächstes Lesezeichen
keymap-cue = Marke
    .description = Eine Sitzungsmarke an der Wiedergabeposition setzen. Marken bleiben, bis zyv schließt
keymap-cue-prev = Vorherige Marke
keymap-cue-next = Nächste Marke
keymap-cue-clear = Marke löschen
keymap-stop-playback = Stopp
keymap-toggle-playback = Wiedergabe / Pause
keymap-toggle-post-shader = Overlay-Shader umschalten
keymap-toggle-zoom = Panelgruppe zoomen
    .description = Die zuletzt angeklickte Panelgruppe über den ganzen Dock-Bereich legen oder zurückkehren
keymap-type-ahead-next = Nächster Tipptreffer
    .description = Zur nächsten Zeile springen, die zum Getippten passt
keymap-type-ahead-prev = Vorheriger Tipptreffer
    .description = Zum vorigen Treffer des Getippten zurückspringen
keymap-next-tab = Nächster Tab
    .description = Den nächsten Tab der fokussierten Panelgruppe zeigen
keymap-prev-tab = Vorheriger Tab
    .description = Den vorherigen Tab der fokussierten Panelgruppe zeigen
keymap-toggle-mute = Stumm umschalten
keymap-toggle-shuffle = Zufallswiedergabe umschalten
keymap-cycle-shuffle-mode = Zufallsmodus wechseln
keymap-cycle-loop = Wiederholmodus wechseln
keymap-toggle-stop-after = Stopp nach aktuellem Titel umschalten
keymap-toggle-continuation = Weiterspielen umschalten
keymap-sleep-off = Schlaf-Timer ausschalten
keymap-clear-queue = Warteschlange leeren
keymap-toggle-favourite = Favorit umschalten
keymap-rename-track = Titel umbenennen
keymap-volume-up = Lauter
keymap-volume-down = Leiser
keymap-toggle-crossfade = Überblenden umschalten
keymap-toggle-crossfade-albums = Überblenden in Alben umschalten
keymap-cycle-replaygain-mode = ReplayGain-Modus wechseln
keymap-toggle-exclusive-output = Exklusive Ausgabe umschalten
keymap-toggle-eq = Equalizer umschalten
keymap-flatten-eq = Equalizer glätten
keymap-toggle-scrobbling = Scrobbeln umschalten
keymap-toggle-discord = Discord Rich Presence umschalten
keymap-toggle-broadcast = Übertragung umschalten
keymap-toggle-capture = Stream-Aufnahme umschalten
keymap-close-panel = Panel schließen
    .description = Das aktive Panel der fokussierten Panelgruppe schließen
keymap-new-empty-window = Neues leeres Fenster
keymap-open-signals = Signale
    .description = Das Signalfenster öffnen, den Vorrat hinter den Routen jedes Panels
keymap-import-workspace = Arbeitsbereich importieren
keymap-save-layout = Layout speichern
keymap-save-workspace = Arbeitsbereich speichern
keymap-toggle-quit-to-tray = Im Infobereich bleiben umschalten
keymap-toggle-design-mode = Designmodus umschalten
    .description = Umschalten, ob sich Panels an Ort und Stelle umordnen lassen
keymap-toggle-theme = Helles und dunkles Theme umschalten
keymap-toggle-resize-lock = Panelgrößensperre umschalten
    .description = Umschalten, ob die Größe von Panels nur im Gestaltungsmodus geändert werden kann
keymap-toggle-menubar = Menüleiste umschalten
keymap-toggle-decorations = Fensterrahmen des Systems umschalten
keymap-toggle-art-theming = Farben vom Song umschalten
keymap-toggle-seams = Panelfugen umschalten
    .description = Die Trennlinien zwischen Panels ein- oder ausblenden
keymap-toggle-readings = Umschrift umschalten
keymap-toggle-watch-folders = Ordnerüberwachung umschalten
keymap-toggle-backdrop-shader = Hintergrund-Shader umschalten
keymap-toggle-backdrop-all-windows = Hintergrund in allen Fenstern umschalten
keymap-toggle-milkdrop-hard-cuts = Harte Milkdrop-Schnitte umschalten
keymap-random-milkdrop-preset = Zufälliges Milkdrop-Preset
keymap-toggle-milkdrop-backdrop = Milkdrop-Hintergrund umschalten
keymap-toggle-milkdrop-lock = Milkdrop-Presetsperre umschalten
keymap-toggle-mini = Mini-Player umschalten
keymap-rescan-library = Mediathek neu einlesen
keymap-abort-scan = Einlesen stoppen
keymap-measure-replaygain = ReplayGain messen
keymap-analyze-tempo = Tempo analysieren
keymap-build-acoustic = Klang der Titel beschreiben
keymap-fill-sort-names = Sortiernamen ergänzen
keymap-romanize-library = Mediathek in Umschrift
keymap-find-duplicates = Duplikatsuche über die Mediathek öffnen
keymap-tag-genres = Genres taggen
    .description = Den Genre-Tagger über den Titeln ohne Genre öffnen

## lastfm- (Last.fm)

lastfm-import-matching = Abgleich mit der Mediathek
lastfm-import-read =
    { $count ->
        [one] { $count } Lieblingstitel gelesen
       *[other] { $count } Lieblingstitel gelesen
    }
lastfm-import-stopped = Angehalten nach { $count } Lieblingstiteln
lastfm-import-matched = , { $count } zugeordnet
lastfm-import-added = , { $count } zu den Favoriten hinzugefügt
lastfm-import-unknown = , { $count } nicht in deiner Mediathek
lastfm-import-plays-read =
    { $count ->
            [one] { $count } Titel mit Wiedergaben gelesen
           *[other] { $count } Titel mit Wiedergaben gelesen
        }
lastfm-import-plays-stopped =
    { $count ->
            [one] Angehalten nach { $count } Titel
           *[other] Angehalten nach { $count } Titeln
        }
lastfm-import-plays-matched = , { $count } zugeordnet
lastfm-import-plays-updated =
    { $count ->
            [one] , { $count } Wiedergabe hinzugefügt
           *[other] , { $count } Wiedergaben hinzugefügt
        }
lastfm-import-history = Scrobble-Verlauf wird gelesen
lastfm-import-plays-counts = Wiedergabezahlen werden gelesen
lastfm-import-plays-writing = Wiedergabeverlauf wird geschrieben
lastfm-import-plays-dated = , { $count } mit Datum von Last.fm
lastfm-import-plays-unknown = , { $count } für Songs, die nicht in deiner Mediathek sind
lastfm-import-plays-stopped-history =
    { $count ->
            [one] Angehalten nach { $count } Scrobble
           *[other] Angehalten nach { $count } Scrobbles
        }

## letter- (Buchstabenleiste)

letter-rail-compact = Kompakte Leiste
    .description = Die Leiste auf einer Zeile halten, die scrollt, statt umzubrechen
letter-rail-side = Position der Leiste
    .description = An welchem Rand der Wand die Leiste hängt

## library- (Mediathek)

library-play = Abspielen
    .description = Die gewählten Titel abspielen
library-play-album = Album abspielen
    .description = Das ganze Album abspielen
library-play-group = Gruppe abspielen
library-play-tracks = { $count } Titel abspielen
library-play-similar = Ähnliches abspielen
library-filter-by-album = Nach Album filtern
library-filter-by-artist = Nach Künstler filtern
library-jump-to-playing = Zum laufenden Titel
library-menu-display = Darstellung
library-collapse-all = Alle einklappen
library-expand-all = Alle ausklappen
library-disc = Disc { $number }
library-empty-title = Musikordner öffnen
library-empty-note = Er wird in die Mediathek eingelesen (flac, mp3, ogg, opus, m4a, aac, wav, aiff)
library-headers = Überschriften
library-group-by = Gruppieren nach
library-header-row = Kopfzeile
    .description = Was die einzeiligen Überschriften von links nach rechts zeigen; ein Abstandhalter oder eine Trennlinie teilt die Seiten
library-header-lines = Kopfzeilen
library-follow-description = Bei jedem Titelwechsel zum laufenden Titel scrollen
library-resume-description = Nach dem Stöbern zum laufenden Titel zurückgleiten
library-smooth-description = Zum Titel gleiten statt springen
library-columns = Spalten
    .description = Welche Titelspalten erscheinen
library-column-headers = Spaltenköpfe
    .description = Die Spaltenköpfe über der Tabelle zeigen
library-column-rename = Umbenennen …
library-column-rename-reset = Namen zurücksetzen
library-column-rename-name = Spaltenkopf
library-column-rename-note = Erscheint statt des eingebauten Spaltenkopfs; leer stellt ihn wieder her, ein einzelnes Leerzeichen lässt den Kopf leer
library-sort-on-click = Sortieren per Klick
    .description = Ein Klick auf einen Spaltenkopf sortiert die Tabelle nach dieser Spalte
library-group-search-results = Suchergebnisse gruppieren
    .description = Suchergebnisse unter ihren Alben gruppiert lassen
library-compact-plays = Kompakte Wiedergabezahlen
    .description = Wiedergabezahlen klein am Ende der Zelle zeigen, mit einem Strich daneben
library-line-height = Zeilenhöhe
library-text-size = Textgröße
library-flush-background = Bündiger Hintergrund
library-gap-above = Abstand oben
library-gap-below = Abstand unten
library-section-rows = Zeilen
    .description = Wie die Zeilen der Tabelle aussehen
library-row-height = Zeilenhöhe
    .description = Wie hoch jede Zeile ist
library-row-spacing = Zeilenabstand
    .description = Der Abstand zwischen den Zeilen
library-stripes = Abwechselnde Hervorhebung
    .description = Jede zweite Titelzeile tönen, damit eine lange Liste übersichtlich bleibt
library-row-borders = Zeilenlinien
    .description = Die feine Linie unter jeder Tabellenzeile
library-art-description = Das Cover des Albums jeder Gruppe
library-art-rounding = Eckenrundung des Covers
library-art-position = Position des Covers
library-art-margin = Rand des Covers
library-circular-portraits = Runde Porträts
    .description = Künstlerporträts als Kreise zeichnen
library-genre-face = Genre-Gestaltung
library-preset-compact = Kompakt
library-preset-showcase = Schaufenster
library-preset-dj = DJ
library-preset-tagging = Taggen
library-preset-audiophile = Audiophil

## listens- (Wiedergabehistorie)

listens-clear-body = { $imported } von { $total } Wiedergaben stammen aus einem Last.fm-Import: datiert, wo das Konto den Zeitpunkt kannte, über die Jahre verteilt, wo nur eine Wiedergabezahl erhalten blieb. Werden nur diese gelöscht, bleiben die Wiedergaben, die zyv selbst miterlebt hat; wird alles gelöscht, bleibt der Mediathek keinerlei Aufzeichnung.
listens-clear-body-plain = { $listens }, keine davon aus einem Import: zyv hat jede einzelne miterlebt. Nach dem Löschen bleibt der Mediathek keinerlei Aufzeichnung.
listens-clear-button = Verlauf löschen
listens-clear-everything = Alles löschen
listens-clear-imported = Importierte löschen
listens-clear-title = Den Wiedergabeverlauf löschen?
listens-count =
    { $count ->
            [one] { $count } Wiedergabe
           *[other] { $count } Wiedergaben
        }

## lyrics- (Songtexte)

lyrics-always-centered = Immer zentriert
lyrics-auto-search = Automatisch suchen
lyrics-bold = Fett
lyrics-build-word-by-word = Wörtern beim Singen folgen
lyrics-edge-bottom = Unten
lyrics-edge-top = Oben
lyrics-edit-hint-after-stamp = zum Stempeln
lyrics-edit-hint-or = oder
lyrics-edit-loading = Text wird geladen …
lyrics-edit-lyrics = Songtext bearbeiten
lyrics-edit-offset = Versatz
lyrics-edit-offset-unit = s
lyrics-edit-saving = Wird gespeichert …
lyrics-edit-section = Songtext
lyrics-edit-stamp = Stempeln
lyrics-edit-stamp-time = { $time } stempeln
lyrics-edit-window-title = zyv - Songtext bearbeiten
lyrics-fade-lines-in = Zeilen einblenden
lyrics-falloff-edge = Abfallkante
lyrics-find-online = Songtext online finden …
lyrics-follow-playback = Der Wiedergabe folgen
lyrics-font = Schrift
    .description = Die Schriftart des Songtexts
lyrics-font-app = App-Schrift
lyrics-gap-threshold = Pausenschwelle
lyrics-head-build = Aufbau
lyrics-head-fill = Füllung
lyrics-hide-upcoming = Kommende Zeilen ausblenden
lyrics-lead-in-rest = Pause vor dem Einsatz
lyrics-line-falloff = Zeilenabfall
lyrics-line-spacing = Zeilenabstand
lyrics-look-again = Erneut suchen
lyrics-mark-dots = Punkte
lyrics-mark-note = Note
lyrics-marked-notice = Als ohne Songtext markiert
lyrics-matcher-blocked-no-match = Kein Treffer zum Anwenden
lyrics-matcher-blocked-pick = Wähle einen Treffer zum Anwenden
lyrics-matcher-blocked-saving = Text wird gespeichert …
lyrics-matcher-match-count =
    { $count ->
        [one] { $count } Treffer
       *[other] { $count } Treffer
    }
lyrics-matcher-no-query = Dieser Titel hat weder Künstler noch Titel zum Abgleichen
lyrics-matcher-pick-preview = Wähle einen Treffer für die Vorschau
lyrics-matcher-search-failed = Suche fehlgeschlagen: { $error }
lyrics-matcher-synced-tag = { $provider }  synchronisiert
lyrics-matcher-window-title = zyv - Songtext finden
lyrics-no-lyrics-notice = Kein Songtext
lyrics-no-lyrics-track = Kein Songtext für diesen Titel
lyrics-read-head-style = Lesekopf
lyrics-rest-in-gaps = Pausen in Lücken
lyrics-rest-marker = Pausenzeichen
lyrics-search-button = Schaltfläche für Onlinesuche
lyrics-search-online = Online suchen
lyrics-show-song-name = Songnamen zeigen
lyrics-text-size = Textgröße
lyrics-title = Songtext
lyrics-title-unsynced = Titel bei nicht synchronisiertem Text
lyrics-unsung-dim = Ungesungenes abblenden
lyrics-wipe-lyrics = Songtext löschen
lyrics-wrap-lines = Lange Zeilen umbrechen
lyrics-preset-karaoke = Karaoke
lyrics-preset-teleprompter = Teleprompter
lyrics-preset-quiet = Ruhig

## matcher- (Abgleich)

matcher-section-matches = Treffer

## menu- (Menü)

menu-about = Über
menu-analyze-tempo = Tempo analysieren …
menu-application = Anwendung
menu-apply-layout = Layout anwenden
menu-apply-workspace = Arbeitsbereich anwenden
menu-build-acoustic = Klangvektoren erstellen …
menu-chat = Chat
menu-close = Schließen
menu-console = Konsole
menu-design-mode = Designmodus
menu-discussions = Diskussionen
menu-empty-window = Leeres Fenster
menu-equalizer = Equalizer
menu-exit = Beenden
menu-fill-sort-names = Sortiernamen ergänzen …
menu-romanize-library = Mediathek in Umschrift …
menu-find-duplicates = Duplikate finden …
menu-go-to-time = Gehe zu Zeit …
menu-tag-genres = Genres taggen …
menu-health = Mediathek-Zustand
menu-power-search = Erweiterte Suche
menu-quick-play = Schnellstart
menu-hide-menubar = Menüleiste ausblenden
menu-import-workspace = Arbeitsbereich importieren …
menu-library = Mediathek
menu-measure-replaygain = ReplayGain messen …
menu-new-ellipsis = Neu …
menu-new-window = Neues Fenster
menu-new-window-from-layout = Neues Fenster aus Layout
menu-new-window-from-panel = Neues Fenster aus Panel
menu-no-layouts = Keine Layouts
menu-no-presets = Keine Presets
menu-no-workspaces = Keine Arbeitsbereiche
menu-os-decorations = Fensterrahmen des Systems
menu-overlay-shader = Overlay-Shader
menu-panel-built-in = Eingebaut
menu-panel-new = Neu …
menu-panel-no-layouts = Keine Layouts
menu-panel-no-presets = Keine Presets
menu-panel-no-workspaces = Keine Arbeitsbereiche
menu-panel-title = Menü
menu-panels = Panels
menu-panels-presets = Presets
menu-pause = Pause
menu-playback = Wiedergabe
menu-remain-in-tray = Im Infobereich bleiben
menu-report-issue = Problem melden
menu-rescan-library = Mediathek neu einlesen
menu-save-layout = Layout speichern
menu-save-workspace = Arbeitsbereich speichern
menu-section-add = Hinzufügen
menu-section-analyze = Analysieren
menu-section-app = App
menu-section-interface = Oberfläche
menu-section-layouts = Layouts
menu-section-listening = Hören
menu-section-maintain = Pflegen
menu-section-session = Sitzung
menu-section-track = Titel
menu-section-sleep = Schlaf
menu-section-tuning = Feinabstimmung
menu-settings = Einstellungen
menu-signals = Signale
menu-song-theming = Farben vom Song
menu-stats = Statistik
menu-tasks = Aufgaben
menu-update-available = Update verfügbar
menu-welcome = Willkommen
menu-window = Fenster
menu-workspace = Arbeitsbereich
menu-workspace-builtin-tag = Eingebaut

## menubar- (Menüleiste)

menubar-button-tasks = Aufgaben-Schaltfläche
    .description = Die Schaltfläche für Hintergrundaufgaben in der Menüleiste zeigen
menubar-button-sleep = Schlaf-Timer-Schaltfläche
menubar-button-rescan = Schaltfläche „Neu einlesen“
menubar-rescan-tip = Die Bibliotheksordner neu einlesen
menubar-stop-scan-tip = Das Einlesen anhalten

## metadata- (Metadaten)

metadata-copy-field = { $field } kopieren
metadata-cover-background = Cover als Hintergrund
    .description = Das Cover des Titels hinter den Feldern
metadata-cover-opacity = Deckkraft des Covers
    .description = Wie stark das Cover hinter den Feldern durchscheint
metadata-display = Darstellung
    .description = Das Blatt mit dem Titel voran oder eine schlichte Tabelle aus Bezeichnung und Wert von oben
metadata-display-sheet = Blatt
metadata-display-table = Tabelle
metadata-edit-save = Tags speichern
metadata-field-album-artist-sort = Albuminterpret (Sortierung)
metadata-field-album-sort = Album (Sortierung)
metadata-field-artist-sort = Künstler (Sortierung)
metadata-field-bit-depth = Bittiefe
metadata-field-bitrate = Bitrate
metadata-field-bookmarks = Lesezeichen
metadata-field-bpm-measured = { $bpm } (gemessen)
metadata-field-codec = Codec
metadata-field-comment = Kommentar
metadata-field-copies = Kopien
metadata-field-cover = Cover
metadata-field-source = Quelle
    .description = Woher der Titel spielt: die lokale Mediathek, ein Sender, ein Server oder ein Plugin
metadata-source-local = Lokal
metadata-source-radio = Radio
metadata-source-subsonic = Subsonic
metadata-source-unknown = Unbekannt
metadata-field-station = Sender
    .description = Der Name des Senders, den der Stream ankündigt
metadata-field-homepage = Website
    .description = Die Website, die der Sender ankündigt
metadata-field-disc = Disc
metadata-field-file = Datei
metadata-field-first-played = Zuerst gespielt
metadata-field-folder = Ordner
metadata-field-gain-album = Album-Gain
metadata-field-gain-track = Titel-Gain
metadata-field-last-played = Zuletzt gespielt
metadata-field-lastfm-listeners = Last.fm-Hörer
metadata-field-lastfm-loved = Auf Last.fm geliebt
metadata-field-lastfm-plays = Last.fm-Wiedergaben
metadata-field-lastfm-tags = Last.fm-Tags
metadata-field-lastfm-user-plays = Deine Last.fm-Wiedergaben
metadata-field-lyrics = Songtext
metadata-field-mb-country = Veröffentlichungsland
metadata-field-mb-date = Veröffentlichungsdatum
metadata-field-mb-first-release = Erstveröffentlichung
metadata-field-mb-isrc = ISRC
metadata-field-mb-label = Label
metadata-field-missing = Fehlend
metadata-field-rank = Rang
metadata-field-recent-plays = Letzte Wiedergaben
metadata-field-sample-rate = Abtastrate
metadata-field-similar = Ähnliche Titel
metadata-field-size = Größe
metadata-field-title-sort = Titel (Sortierung)
metadata-field-track = Titelnr.
metadata-fields = Felder
    .description = Welche Felder das Blatt aufführt; ein Feld ohne Wert zeigt n/a, ein Sortiername nur, wo er abweicht
metadata-find-online = Tags online finden …
metadata-no-library = Die Mediathek ist noch nicht geladen
metadata-romanize = Sortiernamen in Umschrift
metadata-romanize-needs-dictionary = Für die Umschrift japanischer Namen braucht es das Wörterbuch; lade es auf der Seite „Mediathek“ der Einstellungen herunter
metadata-romanize-sort-names = Sortiernamen in Umschrift
metadata-row-borders-description = Die feine Linie unter jeder Tabellenzeile
metadata-cover-embedded = Eingebettet, { $px }
metadata-cover-folder = { $file }, { $px }
metadata-hide-empty = Leere Felder ausblenden
    .description = Ein gezeigtes Feld weglassen, für das der Titel nichts hat, statt es als n/a aufzuführen
metadata-loved-no = Nein
metadata-loved-yes = Ja
metadata-lyrics-plain = Einfach
metadata-lyrics-synced = Synchronisiert
metadata-missing-none = Nichts fehlt
metadata-rank-value = Nr. { $rank }
metadata-tags-scope-album = vom Album
metadata-tags-scope-artist = vom Künstler
metadata-track-of = { $track } von { $total }
metadata-value-none = —
metadata-source = Quelle
    .description = Dem folgen, was läuft oder ausgewählt ist, oder die ganze Bibliothek lesen
metadata-stripes-description = Jede zweite Tabellenzeile tönen
metadata-preset-tagging = Taggen
metadata-preset-technical = Technisch
metadata-preset-listening = Hören
metadata-preset-minimal = Minimal
metadata-preset-overview = Überblick

## milkdrop- (Milkdrop)

milkdrop-presets = Presets
milkdrop-tuning = Feinabstimmung
milkdrop-roots = Preset-Ordner
milkdrop-add-root = Ordner hinzufügen
milkdrop-remove-root = Ordner entfernen
milkdrop-folder = Ordner
milkdrop-filter-presets = Presets filtern
milkdrop-preset-count = { $count } von { $total } Presets
milkdrop-locked = Preset sperren
    .description = Beim gerade gezeigten Preset bleiben statt weiterzuwechseln
milkdrop-duration = Dauer
    .description = Wie lange jedes Preset läuft, bevor das nächste übernimmt
milkdrop-beat-sensitivity = Beat-Empfindlichkeit
    .description = Wie bereitwillig ein Klang als Beat zählt; höhere Werte reagieren auf leisere Schläge
milkdrop-hard-cuts = Harte Schnitte
    .description = Einen ausreichend lauten Beat direkt zum nächsten Preset schneiden lassen
milkdrop-fps = Bilder/s
    .description = Wie viele Bilder pro Sekunde das Panel anstrebt; niedrigere Raten kosten weniger
milkdrop-scale = Renderskalierung
    .description = Unterhalb der Panelgröße rendern und das Bild hochskalieren; niedriger ist günstiger
milkdrop-tint = Tönungsstärke
    .description = Wie weit sich die Farbtöne des Bildes zur Farbe des laufenden Covers drehen
milkdrop-fade-duration = Überblendzeit
    .description = Wie lange das Bild beim Stoppen zum Ausblenden und beim Abspielen zum Einblenden braucht
milkdrop-idle = Im Leerlauf
    .description = Was das Bild tut, solange nichts spielt: das letzte Bild halten oder zum Hintergrund ausblenden
milkdrop-idle-hold = Halten
milkdrop-idle-fade = Ausblenden
milkdrop-run-focused = Nur bei Fokus laufen
    .description = Weiter rendern, solange das Panel den Fokus hat, ob etwas spielt oder nicht
milkdrop-show-name = Preset-Namen zeigen
    .description = Den Preset beim Wechsel für ein paar Sekunden in einer Ecke nennen
milkdrop-next = Nächstes Preset
milkdrop-previous = Vorheriges Preset
milkdrop-random = Zufälliges Preset
milkdrop-open-folder = Preset-Ordner öffnen
milkdrop-rescan = Neu einlesen
    .description = Die Preset-Ordner erneut nach hinzugefügten oder entfernten Presets durchsehen
milkdrop-rotation = Rotation
    .description = Welche Presets „Nächstes“, „Vorheriges“ und der zeitgesteuerte Wechsel durchlaufen
milkdrop-rotation-all = Alle Presets
milkdrop-empty = Keine Presets gefunden.
    .description = Leg ein Preset-Paket in den Ordner oben und drück dann auf Neu einlesen. Diese drei Pakete lohnen sich:
milkdrop-empty-where = Leg Preset-Pakete (.milk-Dateien) in { $folder } oder füge unter Presets in den Einstellungen eines Milkdrop-Panels einen eigenen Ordner hinzu und lies dann neu ein
milkdrop-add-installed = Presets aus { $folder } hinzufügen
presets-cream-of-the-crop = Cream of the Crop
presets-milkdrop-original = Milkdrop Original
presets-milkdrop-texture-pack = Milkdrop Texture Pack
milkdrop-packs-hint = Leg Preset-Pakete wie { presets-cream-of-the-crop }, { presets-milkdrop-original } oder das { presets-milkdrop-texture-pack } in diesen Ordner oder füge oben eigene Ordner hinzu und lies dann neu ein
milkdrop-no-gl = Milkdrop konnte nicht starten.
milkdrop-thread-failed = zyv konnte den Darstellungsprozess von Milkdrop nicht starten
milkdrop-still-starting = Milkdrop startet noch.
milkdrop-still-starting-detail = Warte auf einen OpenGL-Kontext vom Grafiktreiber.
milkdrop-no-frames = Milkdrop läuft, aber es ist noch kein Bild angekommen.
milkdrop-no-frames-detail = Rendert auf { $renderer }, { $version }. Die Konsole hat die Einzelheiten.
milkdrop-favorite = Preset als Favorit
milkdrop-favorite-short = Favorit
milkdrop-favorited = Favorisiert
milkdrop-favorites-only = Nur Favoriten
    .description = Nur die als Favorit markierten Presets auflisten
milkdrop-rotation-favorites = Favoriten ({ $count })
milkdrop-no-favorites = Noch ist nichts markiert, daher mischt dies die ganze Sammlung. Markiere ein Preset in der Liste, im Panel-Menü oder in der Zeile „Läuft gerade“.
milkdrop-reveal = Preset zeigen
milkdrop-reveal-short = Zeigen
milkdrop-current = Aktuelles Preset
    .description = Das gerade gezeigte Preset
milkdrop-no-preset = Noch nichts geladen
milkdrop-color = Farbe
    .description = Wie die Farben des Bildes zum Theme finden: Preset behält die eigenen der Datei, Theme macht sie bei hellem Theme hell, Palette malt sie in Hintergrund und Akzent des Themes, Cover in der Farbe des laufenden Covers
milkdrop-color-preset = Preset
milkdrop-color-theme = Theme
milkdrop-color-palette = Palette
milkdrop-color-cover = Cover
milkdrop-name-always = Namen immer zeigen
    .description = Den Namen des Presets auf dem Bildschirm lassen statt ihn nur beim Wechsel zu zeigen
milkdrop-flip-horizontal = Horizontal spiegeln
    .description = Das Bild von links nach rechts spiegeln
milkdrop-flip-vertical = Vertikal spiegeln
    .description = Das Bild von oben nach unten spiegeln
milkdrop-choose = Preset wählen
milkdrop-picker-title = Preset wählen
milkdrop-picker-backdrop = Hintergrund
milkdrop-picker-host = Auswahl für { $host }
milkdrop-view-tree = Ordner
milkdrop-view-grid = Raster
milkdrop-nested = Verschachtelt
    .description = Die Presets in Unterordnern einbeziehen
milkdrop-locate-current = Zum aktiven
milkdrop-load-preset = Preset laden
milkdrop-unfavorite = Aus Favoriten entfernen
milkdrop-reveal-folder = Ordner zeigen
milkdrop-show-controls = Bedienelemente zeigen
    .description = Zurück, Weiter, Zufall und den Favoritenstern über dem Bild zeigen, solange der Zeiger auf dem Panel ist
milkdrop-preset-ambient = Ambient
milkdrop-preset-party = Party
milkdrop-preset-browse = Stöbern
milkdrop-preset-low-power = Stromsparend

## mini- (Mini-Player)

mini-tip-back = Zurück zum vollen Layout
mini-tip-shrink = Zum Mini-Player verkleinern

## model- (Modelle)

model-summary-dsp-timbre-1 = Ein schneller eingebauter Extraktor, der Klangfarbe und Lautheit aus dem Signal selbst beschreibt
model-summary-panns-cnn10 = Ein neuronales Netz, trainiert auf Alltagsgeräusche; langsamer, unterscheidet aber Stile und Instrumente besser

## oscilloscope- (Oszilloskop)

oscilloscope-channels = Kanäle
    .description = Eine gemischte Kurve, beide Kanäle überlagert oder jeder in eigener Spur
oscilloscope-channels-mono = Mono
oscilloscope-channels-overlay = Überlagert
oscilloscope-channels-split = Getrennt
oscilloscope-fill = Füllung
    .description = Die Fläche zwischen Kurve und Mittellinie schattieren
oscilloscope-gain = Verstärkung
    .description = Vertikale Skalierung der Kurve
oscilloscope-gradient-mode = Verlaufsmodus
    .description = Woher die Kurve ihre Farben nimmt
oscilloscope-grid = Raster
    .description = Das Raster hinter der Kurve zeichnen
oscilloscope-hold-on-pause = Bei Pause halten
    .description = Bei Pause das stehende Bild behalten, statt die Kurve flach fallen zu lassen
oscilloscope-line-width = Linienbreite
    .description = Dicke der Kurve
oscilloscope-persistence = Nachleuchten
    .description = Frühere Bilder als verblassendes Nachleuchten stehen lassen
oscilloscope-section-trace = Kurve
oscilloscope-trigger = Trigger
    .description = Jedes Bild an einer steigenden oder fallenden Flanke beginnen, damit die Welle steht
oscilloscope-trigger-falling = Fallend
oscilloscope-trigger-level = Triggerpegel
    .description = Pegel, den das Signal kreuzen muss, um ein Bild zu beginnen
oscilloscope-trigger-off = Aus
oscilloscope-trigger-rising = Steigend
oscilloscope-window = Zeitfenster
    .description = Millisekunden Klang, die über das Panel gezeigt werden
oscilloscope-preset-phosphor = Phosphor
oscilloscope-preset-sweep = Sweep
oscilloscope-preset-zoom = Zoom
oscilloscope-preset-stereo = Stereo

## output- (Ausgabe)

output-detail-badge = Plakette
output-detail-compact = Kompakt
output-detail-expanded = Ausführlich
output-detail-label = Detail
    .description = Wie viel das Panel zeigt: ein Abzeichen, eine Zeile oder alle Angaben
output-device-name = Gerätename
    .description = Das laufende Gerät in der Überschrift nennen
output-file-rate = Rate der Datei
    .description = Auch die Rate der laufenden Datei nennen, wenn nichts sie umwandelt
output-mode-exclusive = Exklusiv
output-mode-shared = Geteilt
output-no-output = Keine Ausgabe
output-nothing-playing = Es läuft nichts
output-pick-another-device = Wähle ein anderes Gerät oder schalte „Exklusiv“ aus
output-headline-numbers = { $rate } Hz, { $channels } Kan., { $format }
output-headline = { $mode }, { output-headline-numbers }
output-headline-device = { $mode } auf { $device }, { output-headline-numbers }
output-fell-back-to-shared = Exklusiv ist auf geteilt zurückgefallen: { $why }
output-replaygain-levelling = ReplayGain gleicht diese Datei um { $db } dB an
output-replaygain-short = ReplayGain { $db } dB
output-rate-resampled = Die laufende Datei hat { $rate } Hz und wird für das Gerät umgetastet
output-rate-resampled-short = Datei mit { $rate } Hz umgetastet
output-rate-native = Die laufende Datei hat { $rate } Hz, also tastet nichts sie um
output-rate-native-short = Datei mit { $rate } Hz, ohne Umtastung
output-start-track-hint = Starte einen Titel, um das vom Gerät akzeptierte Format zu sehen
output-title = Ausgabe

## overlay- (Overlay)

overlay-dim = Abblenden
    .description = Wie stark das Haupt-Panel unter dem aufgedeckten Overlay abgeblendet wird
overlay-title = Overlay
overlay-toggle = Overlay umschalten
    .description = Das Overlay-Panel aufdecken oder verbergen

## pace- (Restdauer)

pace-under-a-minute = unter einer Minute
pace-minutes =
    { $count ->
            [one] etwa eine Minute
           *[other] etwa { $count } Minuten
        }
pace-hours =
    { $count ->
            [one] etwa eine Stunde
           *[other] etwa { $count } Stunden
        }
pace-half-hours = etwa { $value } Stunden
pace-days =
    { $count ->
            [one] etwa ein Tag
           *[other] etwa { $count } Tage
        }
pace-workers =
    { $count ->
            [one] { $count } parallelem Vorgang
           *[other] { $count } parallelen Vorgängen
        }

## panel- (Panels)

panel-settings = Panel-Einstellungen
panel-settings-window-title = zyv - Einstellungen: { $kind }
panel-menu-label = Panel
panel-save-as-preset = Als Preset speichern
panel-rename = Umbenennen
    .description = Diesem Panel einen eigenen Namen geben
panel-rename-name = Name
panel-rename-note = Erscheint als Tab des Panels; leer stellt den eingebauten Namen wieder her
panel-rename-hint-after = zum Umbenennen
panel-rename-window-title = zyv - { $kind } umbenennen
panel-save-preset-window-title = zyv - { $kind } als Preset speichern
panel-was-closed = Dieses Panel wurde geschlossen
panel-reset = Zurücksetzen
    .description = Diese Einstellungen auf ihre Standardwerte zurücksetzen
panel-inverse = Invertiert
panel-apply-song-theme = Farben vom Song anwenden
panel-page-appearance = Aussehen
panel-page-behavior = Verhalten
panel-page-shader = Shader
panel-section-placement = Platzierung
panel-section-size = Größe
panel-section-opacity = Deckkraft
panel-section-frame = Rahmen
panel-section-colors = Farben
panel-section-font = Schrift
panel-section-slider = Schieberegler
panel-section-shader = Shader
panel-section-signals = Signale
panel-section-slots = Slots
panel-awaiting-approval = Wartet auf Freigabe
panel-size-off = Aus
panel-locked = Gesperrt
    .description = Dieses Panel festhalten, damit es sich nicht ziehen oder umordnen lässt
panel-drag-anchor = Ziehpunkt
    .description = Ziehen an beliebiger Stelle dieses Panels bewegt sein Fenster, Klicks erreichen weiter seine Bedienelemente; für Layouts ohne Fensterrahmen
panel-slot-controls = Slot-Bedienelemente
    .description = Die Eckknöpfe zeigen, mit denen dieses Panel die Panels darin tauscht und entfernt
panel-min-width = Min. Breite
    .description = Verhindern, dass dieses Panel beim Ändern der Größe schmaler gedrückt wird als dieser Wert
panel-max-width = Max. Breite
    .description = Verhindern, dass dieses Panel breiter gezogen wird als dieser Wert
panel-min-height = Min. Höhe
    .description = Verhindern, dass dieses Panel beim Ändern der Größe niedriger gedrückt wird als dieser Wert
panel-max-height = Max. Höhe
    .description = Verhindern, dass dieses Panel höher gezogen wird als dieser Wert
panel-own-opacity = Eigene Deckkraft
    .description = Diesem Panel eine eigene Flächendeckkraft geben statt der für die ganze App
panel-surface-opacity = Flächendeckkraft
    .description = Wie deckend die Fläche dieses Panels ist
panel-margin = Außenabstand
    .description = Der Abstand, den dieses Panel außerhalb seines Rahmens hält, je Seite
panel-padding = Innenabstand
    .description = Der Abstand innerhalb des Rands dieses Panels, in seinem eigenen Hintergrund, je Seite
panel-rounding = Eckenrundung
    .description = Wie rund die Ecken dieses Panels sind
panel-border = Rand
    .description = Die Linie entlang jeder Seite dieses Panels in der Randfarbe; 0 zeichnet keine
panel-side-top = { $label } oben
panel-side-right = { $label } rechts
panel-side-bottom = { $label } unten
panel-side-left = { $label } links
panel-font = Schrift
    .description = Die Schriftart des Panels; Standard folgt der App-Schrift
panel-font-size = Schriftgröße
    .description = Wie groß der Text dieses Panels ist, als Anteil an der Schriftgröße der App
panel-slider-rounding = Rundung der Schieberegler
    .description = Wie rund die Enden der Schieberegler dieses Panels sind
panel-slider-knob = Reglerknopf
    .description = Einen runden Knopf auf den Schiebereglern dieses Panels zeigen
panel-surface-shader = Flächen-Shader
    .description = Einen Shader auf die Fläche dieses Panels zeichnen
panel-run-when-idle = Im Leerlauf laufen
    .description = Den Shader in Bewegung halten, während nichts spielt
panel-shader-is-scene = Dieser Shader ist eine Szene und füllt daher das Panel, statt darüber zu zeichnen
    .description = Erscheint, wenn der Shader des Panels eine Szene ist
panel-dock-back = Wieder andocken
panel-pop-out = Abdocken
panel-close = Schließen
panel-duplicate = Duplizieren
panel-reveal-in-browser = Im Dateimanager zeigen
panel-play-next = Als Nächstes abspielen
panel-add-to-queue = Zur Warteschlange hinzufügen
panel-add-to-playlist = Zur Playlist hinzufügen
panel-remove-bookmarks =
    { $count ->
        [one] Lesezeichen entfernen
       *[other] { $count } Lesezeichen entfernen
    }
panel-favourite-add = Zu Favoriten hinzufügen
panel-favourite-remove = Aus Favoriten entfernen
    .description = Die Favoritenmarkierung der gewählten Titel aufheben
panel-copy = Kopieren
panel-copy-title = Titel kopieren
panel-copy-artist = Künstler kopieren
panel-copy-album = Album kopieren
panel-copy-filename = Dateinamen kopieren
panel-copy-path = Pfad kopieren
panel-copy-link = Link kopieren
panel-open-in-browser = Im Browser öffnen
panel-link-missing = Dazu gibt es keine Webseite
panel-link-failed = Der Link konnte nicht abgerufen werden
panel-catalog-custom-controls = Eigene Bedienelemente
panel-title-custom-controls = Eigene Bedienelemente
panel-controls-unconfigured = Noch nicht eingerichtet
panel-page-layout = Layout
panel-page-view = Ansicht
panel-page-content = Inhalt
panel-page-source = Quelle
panel-page-bindings = Bindungen
panel-page-emitters = Emitter
panel-page-forces = Kräfte
panel-page-scene = Szene
panel-title-library = Mediathek
panel-title-album-grid = Albumraster
panel-catalog-album-carousel = Album-Karussell
panel-catalog-artist-grid = Künstlerraster
panel-catalog-biography = Biografie
panel-catalog-cover-art = Cover
panel-catalog-drawer = Schublade
panel-catalog-eq-widget = EQ-Widget
panel-catalog-filter = Filter
panel-catalog-folder-tree = Ordnerbaum
panel-catalog-genre-grid = Genreraster
panel-catalog-health-widget = Zustands-Widget
panel-catalog-group-application = Anwendung
panel-catalog-group-arrangement = Anordnung
panel-catalog-group-catalogue = Katalog
panel-catalog-group-controls = Bedienung
panel-catalog-group-details = Details
panel-catalog-group-experimental = Experimentell
panel-catalog-group-plugins = Plugins
    .description = Panels, die Plugins bereitstellen
panel-catalog-group-visualizers = Visualisierungen
panel-catalog-group-widgets = Widgets
panel-catalog-history = Verlauf
panel-catalog-bookmarks = Lesezeichen
panel-catalog-stations = Sender
panel-catalog-menu = Menü
panel-catalog-metadata = Metadaten
panel-catalog-oscilloscope = Oszilloskop
panel-catalog-overlay = Overlay
panel-catalog-particles = Partikel
panel-catalog-playlists = Playlists
panel-catalog-queue = Warteschlange
panel-catalog-queue-widget = Warteschlangen-Widget
panel-catalog-seek = Position
panel-catalog-slide = Folie
panel-catalog-spectrogram = Spektrogramm
panel-catalog-spectrum = Spektrum
panel-catalog-stats-widget = Statistik-Widget
panel-catalog-status = Status
panel-catalog-track-info = Titelinfo
panel-catalog-vu-meter = VU-Meter
panel-catalog-waveform = Wellenform
panel-catalog-window-controls = Fenstersteuerung
panel-columns-description = Welche Titelspalten erscheinen
panel-headings = Überschriften
    .description = Wie die Überschriften der Liste aussehen: aus, kompakt oder ausführlich
panel-jump-to-playing = Zum laufenden Titel
panel-menu-display = Darstellung
panel-title-artists = Künstler
panel-title-genres = Genres
panel-title-oscilloscope = Oszilloskop
panel-title-particles = Partikel
panel-title-playback = Wiedergabe
panel-title-seek = Position
panel-title-shader = Shader
panel-title-spectrogram = Spektrogramm
panel-title-spectrum = Spektrum
panel-title-theme-toggle = Theme-Schalter
    .description = Eine Schaltfläche, die zwischen hellem und dunklem Theme wechselt
panel-title-track-info = Titelinfo
panel-title-volume = Lautstärke
panel-title-vu = VU-Meter
panel-title-waveform = Wellenform
panel-approve = Freigeben
    .description = Dieser Shader-Quelle vertrauen und sie laufen lassen
panel-turn-off = Ausschalten
panel-new-playlist = Neue Playlist …
panel-edit-tags = Tags bearbeiten …
panel-edit-cover = Cover bearbeiten …
panel-rename-files = Dateien umbenennen …
panel-convert = Konvertieren …
panel-catalog-drag-anchor = Ziehpunkt
panel-catalog-spacer = Abstandhalter
panel-title-art-view = Album-Karussell
panel-title-artist-grid = Künstlerraster
panel-title-genre-grid = Genreraster
panel-title-biography = Biografie
panel-title-cover-art = Cover
panel-title-drag-anchor = Ziehpunkt
panel-title-drawer = Schublade
panel-title-eq-widget = EQ-Widget
panel-title-filter = Filter
panel-title-folder-tree = Ordnerbaum
panel-title-group = Gruppe
panel-title-history = Verlauf
panel-title-lyrics = Songtext
panel-title-menu = Menü
panel-title-metadata = Metadaten
panel-title-output = Ausgabe
panel-title-overlay = Overlay
panel-title-playlists = Playlists
panel-title-queue = Warteschlange
panel-title-queue-widget = Warteschlangen-Widget
panel-title-search = Suche
panel-title-slide = Folie
panel-title-spacer = Abstandhalter
panel-title-stats-widget = Statistik-Widget
panel-title-vu-meter = VU-Meter
panel-title-window-controls = Fenstersteuerung
panel-title-bookmarks = Lesezeichen
panel-title-health-widget = Zustands-Widget
panel-title-stations = Sender
panel-title-status = Status
panel-title-milkdrop = Milkdrop
panel-catalog-source-browser = Externe Quellen
    .description = Panels zum Durchstöbern der externen Quellen
panel-title-source-browser = Externe Quellen
panel-stop-keeping = { $title } nicht mehr behalten
panel-stop-keeping-failed = { $title } konnte nicht mehr freigegeben werden

## particles- (Partikel)

particles-add-emitter = Emitter hinzufügen
particles-aim = Ausrichtung
particles-aim-fixed = Fest
particles-aim-outward = Nach außen
particles-burst = Stoß
particles-color = Farbe
particles-cone = Kegel
particles-direction = Richtung
    .description = In welche Richtung die Schwerkraft zieht (0° ist oben, 180° unten)
particles-drag = Widerstand
    .description = Wie schnell Partikel in der Bewegung langsamer werden
particles-drift = Drift
    .description = Wie schnell sich die Turbulenz selbst bewegt
particles-edit-emitters = Emitter bearbeiten
particles-emitter-label = Emitter { $index }
particles-emitter-enabled = Aktiv
particles-emitter-target = Emitter-Ziel
particles-emitters-empty = Noch keine Emitter. Füge einen hinzu, um das Feld zu starten.
particles-glow = Leuchten
    .description = Jedem Partikel einen weichen Schein geben
particles-gravity = Schwerkraft
particles-gravity-strength = Stärke der Schwerkraft
    .description = Wie stark die Schwerkraft die Partikel in die gewählte Richtung zieht
particles-height = Höhe
particles-hold-on-pause = Bei Pause halten
    .description = Die Szene einfrieren, während die Wiedergabe pausiert
particles-length = Länge
    .description = Wie lang die Linie des Emitters ist, als Anteil am Panel
particles-lifetime = Lebensdauer
particles-position-x = Position X
particles-position-y = Position Y
particles-radius = Radius
particles-rate = Rate
particles-rotation = Drehung
particles-round-particles = Runde Partikel
    .description = Partikel als Punkte statt als Quadrate zeichnen
particles-scale = Skalierung
    .description = Wie groß ein Wirbel der Turbulenz ist
particles-section-emitters = Emitter
particles-section-medium = Medium
particles-section-particles = Partikel
particles-shape = Form
particles-shape-box = Kasten
particles-shape-line = Linie
particles-shape-point = Punkt
particles-shape-ring = Ring
particles-size = Größe
particles-speed = Geschwindigkeit
particles-trigger = Auslöser
particles-trigger-continuous = Durchgehend
particles-turbulence = Turbulenz
particles-turbulence-drift = Drift der Turbulenz
particles-turbulence-scale = Maßstab der Turbulenz
particles-turbulence-strength = Stärke der Turbulenz
    .description = Wie stark die treibende Turbulenz die Partikel umherschiebt
particles-width = Breite
particles-preset-fountain = Brunnen
particles-preset-snowfall = Schneefall
particles-preset-embers = Glut
particles-preset-starburst = Sternenregen
particles-preset-swarm = Schwarm

## pass- (Durchläufe)

pass-acoustic-body = Jeder Titel wird dekodiert und von { $model } beschrieben, damit sich ähnliche Titel finden und gemeinsam mischen lassen. { $lands }
pass-acoustic-lands-database = Die Beschreibungen bleiben in der Datenbank der Mediathek; die Dateien werden nicht angerührt.
pass-acoustic-lands-tags = Die Beschreibungen werden in die Tags der Dateien und in die Datenbank der Mediathek geschrieben.
pass-acoustic-no-weights = { $model } ist noch nicht heruntergeladen, also gibt es nichts, womit die Titel beschrieben werden könnten. Lade es herunter oder wähle eine eigene Gewichtsdatei auf der Seite ML-Modelle.
pass-acoustic-title =
    { $count ->
        [one] { $count } Titel analysieren?
       *[other] { $count } Titel analysieren?
    }
pass-analyze = Analysieren
pass-estimate-at = { $estimate } bei { $workers_phrase }.
pass-estimate-button = Schätzen
pass-estimating = Wird geschätzt …
pass-measure = Messen
pass-no-estimate = Auf diesem Rechner ist noch nichts gelaufen, daher gibt es keine Schätzung. „Schätzen“ misst ein paar Titel und rechnet den Rest daraus hoch.
pass-replaygain-body = Jede Datei wird dekodiert und gemessen, damit sie in der Lautheit spielt, in der sie gemastert wurde. Alben werden als Ganzes gemessen, wenn allen ihren Titeln ein Gain fehlt. { $lands }
pass-replaygain-lands-database = Die Gains bleiben in der Datenbank der Mediathek; die Dateien werden nicht angerührt.
pass-replaygain-lands-tags = Die Gains werden in die Tags der Dateien geschrieben.
pass-replaygain-title =
    { $count ->
        [one] { $count } Titel messen?
       *[other] { $count } Titel messen?
    }
pass-tempo-body = Jeder Titel ohne Tempo in seinen Tags wird dekodiert und sein Beat gemessen. Die Tempi bleiben in der Datenbank der Mediathek; die Dateien werden nicht angerührt.
pass-tempo-retry-body = Die Titel, deren Beat beim letzten Mal nicht gemessen werden konnte, werden erneut versucht.
pass-tempo-retry-title =
    { $count ->
        [one] { $count } abgelehnten Titel noch einmal anhören?
       *[other] { $count } abgelehnte Titel noch einmal anhören?
    }
pass-tempo-title =
    { $count ->
        [one] Das Tempo von { $count } Titel ermitteln?
       *[other] Das Tempo von { $count } Titeln ermitteln?
    }
pass-timing = Die Dauer wird an einigen Titeln gemessen …
pass-timing-failed = Die Dauer für diese Mediathek konnte nicht gemessen werden: { $error }
pass-fill = Ergänzen
pass-sortnames-body = Jeder Künstler wird bei MusicBrainz nach der lateinischen Schreibung gesucht, unter der er einsortiert wird. Der Dienst erlaubt eine Anfrage pro Sekunde, das bestimmt das Tempo. Die Antworten kommen in die Datenbank der Mediathek; die Dateien werden nie angerührt.
pass-sortnames-scope-all = Auch Namen nachschlagen, die schon lateinisch einsortiert sind
pass-romanize = Umschreiben
pass-romanize-body = Japanische, chinesische und koreanische Namen erhalten eine lateinische Umschrift zum Sortieren und Suchen. Die Umschriften kommen in die Datenbank der Mediathek; die Dateien werden nicht angerührt.
pass-romanize-title =
    { $count ->
        [one] { $count } Namen in lateinische Buchstaben übertragen?
       *[other] { $count } Namen in lateinische Buchstaben übertragen?
    }
pass-romanize-skips-kanji = { $kanji } von { $total } Werten sind Kanji und werden übersprungen, bis das japanische Wörterbuch installiert ist. Du bekommst es unter Einstellungen > Mediathek.
pass-sortnames-title =
    { $count ->
        [one] { $count } Künstler nachschlagen?
       *[other] { $count } Künstler nachschlagen?
    }
pass-workers = Parallele Vorgänge
    .description = Wie viele Titel gleichzeitig bearbeitet werden; mehr sind schneller fertig, belasten den Computer aber stärker

## picker- (Auswahl)

picker-no-matches = Keine Treffer
    .description = Erscheint, wenn die Suche jeden Eintrag ausblendet
picker-choose-folder = Ordner wählen

## playback- (Wiedergabe)

playback-item-previous = Zurück
playback-item-seek-back = Zurückspulen
playback-item-play = Abspielen
playback-item-seek-forward = Vorspulen
playback-item-next = Weiter
playback-item-stop = Stopp
playback-item-volume = Lautstärke
playback-item-loop = Schleife
playback-item-shuffle = Zufall
playback-item-continue = Weiterspielen
playback-item-crossfade = Überblenden
playback-item-random = Zufallstitel
playback-item-stop-after = Stopp danach
playback-item-ab-repeat = A-B-Wiederholung
playback-item-favourite = Favorit
playback-item-rating = Bewertung
playback-sleep-15 = Nach 15 Minuten stoppen
playback-sleep-30 = Nach 30 Minuten stoppen
playback-sleep-60 = Nach einer Stunde stoppen
playback-sleep-90 = Nach 90 Minuten stoppen
playback-sleep-off = Kein Schlaf-Timer
playback-sleep-off-remaining = Schlaf-Timer abbrechen (noch { $minutes } Min.)
playback-sleep-tip = Schlaf-Timer
playback-sleep-tip-remaining = Schlaf-Timer, noch { $minutes } Min.
playback-buttons = Schaltflächen
    .description = Zum Umordnen entlang der Leiste ziehen; zum Aus- und Einblenden zwischen die Zeilen ziehen oder x und Plus eines Chips nutzen
playback-continue-down-list = Weiterspielen, die Liste entlang
playback-continue-off = Weiterspielen aus
playback-continue-weighted = Weiterspielen, Ungespieltes zuerst
playback-crossfade-inside-albums = Innerhalb von Alben
playback-crossfade-off = Überblenden aus
playback-crossfade-tip = Überblenden { $length }
playback-highlight-circle = Kreis
playback-highlight-square = Quadrat
playback-hold-draw = { $tip }. Gedrückt halten, um die Auswahl zu wählen
playback-hold-length = { $tip }. Gedrückt halten, um eine Länge zu wählen
playback-ab-clear = A-B löschen
playback-ab-set-a = A setzen
playback-ab-set-b = B setzen
playback-ab-tip-a = A bei { $a }. Erneut drücken, um B zu setzen
playback-ab-tip-looping = Wiederholt { $a } bis { $b }
playback-ab-tip-off = Den Anfang eines zu wiederholenden Abschnitts markieren
playback-hold-order = { $tip }. Gedrückt halten, um eine Reihenfolge zu wählen
playback-loop-off = Schleife aus
playback-loop-queue = Warteschlange wiederholen
playback-loop-track = Diesen Titel wiederholen
playback-menu-ab-repeat = Schaltfläche A-B-Wiederholung
playback-menu-continue = Schaltfläche Weiterspielen
playback-menu-crossfade = Schaltfläche Überblenden
playback-menu-favourite = Schaltfläche Favorit
playback-menu-random = Schaltfläche Zufallstitel
playback-menu-rating = Bewertungssterne
playback-menu-stop = Schaltfläche Stopp
playback-menu-stop-after = Schaltfläche Stopp danach
playback-menu-volume = Schaltfläche Lautstärke
playback-pause = Pause
playback-play-highlight = Hervorhebung beim Abspielen
    .description = Die Akzentfüllung der Abspieltaste: ein Kreis, ein weiches Quadrat oder keine
playback-random-tip-random = Einen zufälligen Titel abspielen
playback-random-tip-similar = Einen ähnlichen Titel abspielen
playback-seek-back-tip = 10 Sekunden zurück
playback-seek-forward-tip = 10 Sekunden vor
playback-shuffle-off = Zufall aus
playback-shuffle-on = Zufall an, Reihenfolge { $order }
playback-stop-after-armed = Nach diesem Titel stoppen, aktiviert
playback-stop-after-tip = Nach diesem Titel stoppen
playback-stop-tip = Stoppen und den Titel entladen
playback-volume-tip-muted = Ton an, { $percent } %. Rechtsklick für den Regler
playback-volume-tip-unmuted = Stumm, { $percent } %. Rechtsklick für den Regler
playback-preset-minimal = Minimal
playback-preset-practice = Üben
playback-preset-discovery = Entdecken

## player- (Player)

player-stream-refused = Titel übersprungen: { $reason }
player-stream-unreachable = { $name } ist nicht erreichbar: { $reason }

## playlist- (Playlist)

playlist-create-not-savable = Gib der Playlist einen Namen, um sie zu speichern
playlist-create-placeholder = Name der Playlist
playlist-create-rename-title = Playlist umbenennen
playlist-create-title = Neue Playlist
playlist-create-window-title = zyv - { $verb }

## playlists- (Playlists)

playlists-art-description = Die Cover-Kachel der ausführlichen Überschriften
playlists-line-height-description = Eine Überschriftszeile; sie zeichnet in die Zeilen, die der Block schon hat, daher schafft eine kleinere Zeile Platz, statt den Block zu vergrößern
playlists-meta-line = Metazeile
playlists-meta-line-description = Was die zweite Zeile darunter zeigt, auf dieselbe Weise
playlists-name-line = Namenszeile
playlists-name-line-description = Was die erste Zeile der Überschrift von links nach rechts zeigt; ein Abstandhalter oder eine Trennlinie teilt die Seiten
playlists-columns = Welche Titelspalten neben dem Titel erscheinen
playlists-delete = Playlist löschen
playlists-edit-query = Abfrage bearbeiten …
playlists-empty = Noch keine Playlists; füge Titel hinzu oder nutze „Neue Playlist“
playlists-export-tooltip = Playlist exportieren
playlists-export-failed = Die Datei konnte nicht gespeichert werden: { $reason }
playlists-headings = Überschriften
    .description = Wie die Überschriften der Playlists aussehen
playlists-import-tooltip = Playlist importieren
playlists-import = Playlist importieren …
playlists-imported-fallback = Importiert
playlists-new = Neue Playlist …
playlists-new-smart = Neue intelligente Playlist …
playlists-refuse-drag-out = Titel einer intelligenten Playlist lassen sich nicht herausziehen
playlists-refuse-edit-query = Bearbeite die Abfrage, um den Inhalt einer intelligenten Playlist zu ändern
playlists-refuse-smart-source = Eine intelligente Playlist bezieht ihre Titel aus ihrer Abfrage
playlists-remove =
    { $count ->
        [one] Aus der Playlist entfernen
       *[other] { $count } aus der Playlist entfernen
    }
playlists-rename = Umbenennen …
playlists-reverse-tooltip = Reihenfolge umkehren
playlists-title = Playlists
playlists-preset-albums = Alben
playlists-preset-classic = Klassisch
playlists-preset-covers = Cover
playlists-preset-minimal = Minimal

## plugin- (Plugins)

plugin-action-run = Ausführen
plugin-action-done = { $action } abgeschlossen
plugin-action-failed = { $action } fehlgeschlagen
plugin-action-stopped = { $action } angehalten
plugin-action-show-in-folder = Im Ordner zeigen
plugin-action-open-link = Link öffnen
plugin-action-by-client = { $action }, ausgeführt von einem MCP-Client

## position- (Position)

position-bound-streaming = Beim Streamen nicht verfügbar

## preset- (Presets)

preset-save = Preset speichern
preset-save-name = Preset-Name
preset-save-replaces = Ersetzt das Preset, das in diesem Arbeitsbereich schon { $name } heißt
preset-save-hint-after = zum Speichern
preset-back-from = Wieder einfügen über
preset-back-add-panel = Panel hinzufügen
preset-back-then = dann
preset-back-presets = Presets
preset-back-tail = in jedem Panel-Menü. Presets gehören nur zu diesem Arbeitsbereich; ein anderer Arbeitsbereich hat sie nicht.
preset-back-tail-global = in jedem Panel-Menü. Globale Presets erscheinen in jedem Arbeitsbereich.
preset-group-builtin = Eingebaut
preset-group-global = Global
preset-group-workspace = Dieser Arbeitsbereich
preset-group-other = Aus { $workspace }
preset-none-for-kind = Noch keine Presets für dieses Panel
preset-reset = Zurücksetzen
preset-save-scope = Speichern in
    .description = Globale Presets erscheinen in jedem Arbeitsbereich und nehmen ihre Shader mit
preset-scope-workspace = Dieser Arbeitsbereich
preset-scope-global = Global
preset-save-replaces-global = Ersetzt das globale Preset, das schon { $name } heißt

## query- (Suchabfrage)

query-search = Suche
query-search-box = Suchfeld
    .description = Das Suchfeld zeigen; die Abfrage gilt nur, solange es sichtbar ist
query-source = Suchquelle
    .description = Der gemeinsamen Suchabfrage folgen, über das eigene Feld dieses Panels filtern oder zeigen, was ein anderes Panel ausgewählt hat
query-source-shared = Gemeinsam
query-source-own = Eigene
query-source-selection = Auswahl
query-show-search-box = Suchfeld zeigen
    .description = Das eigene Suchfeld des Panels zeigen
query-own-query = Eigene Abfrage
query-shared-query = Gemeinsame Abfrage

## queue- (Warteschlange)

queue-clear = Warteschlange leeren
queue-empty = Die Warteschlange ist leer
queue-headings = Überschriften
    .description = Wie die Überschriften der Warteschlange aussehen
queue-play-now = Jetzt abspielen
    .description = Diesen Eintrag jetzt abspielen
queue-remove =
    { $count ->
        [one] Aus der Warteschlange entfernen
       *[other] { $count } aus der Warteschlange entfernen
    }
queue-title = Warteschlange
queue-preset-albums = Alben
queue-preset-detailed = Ausführlich
queue-widget-always-modal = Immer als modales Fenster öffnen
    .description = Die Warteschlange jedes Mal in einem modalen Fenster öffnen, statt zu einem schon offenen Warteschlangen-Panel zu springen
queue-widget-clear-queue = Warteschlange leeren
queue-widget-more = +{ $count } weitere
queue-widget-open-on-click = Warteschlange per Klick öffnen
    .description = Ein Klick auf das Widget springt zu einem offenen Warteschlangen-Panel oder öffnet die Warteschlange in einem Fenster, wenn keines offen ist
queue-widget-section-click = Klick
queue-widget-title = Warteschlangen-Widget
queue-widget-up-next = Als Nächstes

## quick- (Schnellstart)

quick-play-comfortable-rows = Großzügige Zeilen
    .description = Jedem Ergebnis mehr Höhe geben
quick-play-cover = Cover
    .description = Links neben jedem Ergebnis ein Cover-Vorschaubild zeigen
quick-play-duration = Dauer
    .description = Rechts die Länge jedes Ergebnisses zeigen
quick-play-search-placeholder = Mediathek durchsuchen
quick-play-subtitle = Untertitel
    .description = Unter jedem Ergebnis Interpret und Album zeigen
quick-play-syntax-absent = Zeilen ganz ohne Wert
    .example = -year
quick-play-syntax-exclude = Alles außer den Treffern
    .example = -genre:rock
quick-play-syntax-field = Ein Feld festlegen; Werte mit Leerzeichen in Anführungszeichen
    .example = artist:"Cobalt Fox"
quick-play-syntax-free = Titel, Künstler, Albuminterpret, Album oder Genre treffen
    .example = cobalt fox
quick-play-syntax-numeric = Eine Zahl vergleichen; plays:0 und added:<90d funktionieren genauso
    .example = rating:>=4
quick-play-syntax-title = Suchsyntax
quick-play-syntax-year = Ziffern, daher erfasst ein Präfix das ganze Jahrzehnt
    .example = year:199
quick-play-tag-album = Album
quick-play-tag-artist = Künstler

## route- (Verknüpfungen)

route-header = Verknüpfung
route-signal = Signal
    .description = Welchem gemeinsamen Signal diese Route folgt; was hier eingestellt wird, gilt für jede Route darauf
route-new-signal = Neues Signal
route-shared-note = Gilt für jede Verknüpfung mit diesem Signal
route-signal-gone = Das Signal dieser Verknüpfung ist weg; der Regler hält seinen Schiebewert, bis oben ein anderes gewählt wird.
route-range-note = Bereich nur für diesen Parameter
route-quiet = Leise
    .description = Was der Regler bei Stille zeigt, als Anteil seiner eigenen Einstellung
route-loud = Laut
    .description = Was er bei vollem Signal zeigt; 100 % ist der eigene Wert des Reglers, unter Leise moduliert es nach unten
route-slot = Slot
    .description = Welchen der sechzehn Signal-Slots des Shaders diese Route füllt
route-slot-quiet-description = Was der Slot bei Stille zeigt
route-slot-loud-description = Was er bei vollem Signal zeigt; unter „Leise“ läuft der Slot rückwärts
route-slot-signal-description = Welchem gemeinsamen Signal diese Verknüpfung folgt
route-slot-signal-gone = Das Signal dieser Verknüpfung ist weg; der Slot zeigt null, bis ein anderes gewählt wird.
route-add = Verknüpfung hinzufügen
    .description = Diesen Slot an ein Signal binden
route-unrouted = Nicht verknüpft
route-nothing-routed = Nichts verknüpft: Jeder Slot liest null, bis eine Verknüpfung ihm ein Signal zuführt. Ein Shader kann seine Slots mit Kommentaren wie `// @slot 0: bass` benennen, dann stehen die Namen hier.
route-all-slots-routed = Alle sechzehn Slots sind verknüpft. Richte eine Verknüpfung auf einen anderen Slot oder lösche sie, um eine weitere hinzuzufügen.
route-pick-slot = Slot wählen
route-pick-signal = Signal wählen
route-no-signal = kein Signal
route-no-signals-yet = Es gibt noch keine Signale zum Folgen. Erstelle eines, dann erscheint es hier; bis dahin zeigt der Slot null.
route-open-signals = Signale öffnen
route-create-signal = Neues Signal erstellen

## search- (Suche)

search-seed-caption = { $source }: { $count }
search-window-title = zyv - Erweiterte Suche
search-chips-below = Darunter
search-chips-inline = In der Zeile
search-filter-chips = Filter-Chips
search-placeholder = Mediathek durchsuchen

## seek- (Positionsleiste)

seek-item-elapsed = Verstrichen
seek-item-strip = Leiste
seek-item-ending = Ende
seek-item-duration = Dauer
seek-ending = Ende
    .description = Die verbleibende Zeit herunterzählen oder die ganze Länge zeigen
seek-ending-remaining = Verbleibend
seek-ending-total = Gesamt
seek-playhead = Abspielkopf
    .description = Über die volle Höhe der Leiste, eng an der Linie oder ausgeblendet
seek-playhead-full = Voll
seek-playhead-line = Linie
seek-playhead-max-height = Max. Höhe des Abspielkopfs
    .description = Begrenzt die volle Positionsmarke, mittig auf der Linie; 0 füllt das Panel
seek-playhead-off = Aus
seek-playhead-width = Breite des Abspielkopfs
    .description = Die Breite der wandernden Positionsmarke
seek-rounding = Eckenrundung
    .description = Der Eckenradius der Linie, bis zur Pillenform bei halber Dicke
seek-scrobble-marker = Scrobble-Marke
    .description = Eine dünne Linie dort, wo der Titel als zu Last.fm gescrobbelt zählt
seek-bookmarks = Lesezeichen
    .description = Die Lesezeichen des laufenden Titels als Winkel unter der Linie: zum Springen klicken, zum Bearbeiten rechtsklicken
seek-show-timings = Zeiten zeigen
seek-dash-length = Strichlänge
    .description = Die Länge eines Vorlaufstrichs, gefolgt von einer gleich großen Lücke
seek-lead-in = Pufferanlauf
    .description = Wie der noch nicht gefüllte Teil des Puffers eines Senders gezeichnet wird, die Strecke links vom Band
seek-lead-in-dashed = Gestrichelt
seek-lead-in-faint = Blass
seek-lead-in-hidden = Ausgeblendet
seek-lead-in-sweep = Anlaufschwung
    .description = Ein Verlauf, der über den noch nicht gefüllten Teil wandert, wie bei einem Ladebalken
seek-section-live = Live
seek-thickness = Stärke
    .description = Die Höhe der Titellinie
seek-preset-hairline = Haarlinie
seek-preset-stacked = Gestapelt
seek-preset-pill = Pille

## settings- (Einstellungen)

settings-language = Sprache
    .description = Die Sprache aller Fenster, Menüs und Meldungen
    .keywords = übersetzung gebietsschema sprache lokalisierung
settings-language-system = (Systemsprache)
settings-language-search = Sprachen durchsuchen
    .description = Tippen, um die Liste der Sprachen einzugrenzen
settings-window-title = zyv - Einstellungen
settings-search-no-matches = Nichts passt zu „{ $text }“
    .description = Erscheint, wenn keine Einstellung zur Suche passt
settings-search-scope = Nur die offene Seite durchsuchen
    .description = Die Suche auf die geöffnete Seite beschränken
settings-page-appearance = Aussehen
settings-page-application = Anwendung
settings-page-audio = Audio
settings-page-development = Entwicklung
settings-page-integrations = Integrationen
settings-page-keymap = Tastenbelegung
settings-page-library = Mediathek
settings-page-mcp = MCP
settings-page-ml-models = ML-Modelle
settings-page-playback = Wiedergabe
settings-page-plugins = Plugins
settings-page-providers = Anbieter
settings-page-radio = Radio
settings-page-shader = Shader
settings-page-storage = Speicher
settings-page-workspace = Arbeitsbereich
settings-appearance-backdrop-all-windows = Alle Fenster
    .description = Den Hintergrund auch durch Unterfenster scheinen lassen, nicht nur durch das Hauptfenster
settings-appearance-backdrop-strength = Stärke des Hintergrunds
    .description = Wie deutlich das Hintergrundbild des Desktops hinter den Panels durchscheint
settings-appearance-milkdrop-beat-sensitivity = Beat-Empfindlichkeit
    .description = Wie bereitwillig der Hintergrund einen Beat hört; höhere Werte reagieren auf leisere Schläge
settings-appearance-milkdrop-color = Farbe
    .description = Woher der Hintergrund seine Farben nimmt: vom Preset, vom Theme, von der Palette oder vom laufenden Cover
settings-appearance-milkdrop-duration = Preset-Dauer
    .description = Wie lange jedes Preset läuft, bevor der Hintergrund zum nächsten wechselt
settings-appearance-milkdrop-enabled = Milkdrop-Hintergrund
    .description = Während Musik läuft, ein Milkdrop-Bild hinter das ganze Fenster zeichnen
settings-appearance-milkdrop-error-title = Der Milkdrop-Hintergrund konnte nicht starten
settings-appearance-milkdrop-fade-duration = Überblendzeit
    .description = Wie lange der Hintergrund bei Pause oder Stopp zum Ausblenden und beim Abspielen zum Einblenden braucht
settings-appearance-milkdrop-flip-horizontal = Horizontal spiegeln
    .description = Den Hintergrund von links nach rechts spiegeln
settings-appearance-milkdrop-flip-vertical = Vertikal spiegeln
    .description = Den Hintergrund von oben nach unten spiegeln
settings-appearance-milkdrop-fps = Bildrate
    .description = Wie viele Bilder pro Sekunde der Hintergrund zeichnet; niedrigere Raten kosten weniger
    .keywords = bildrate bildwiederholrate fps flüssigkeit
settings-appearance-milkdrop-hard-cuts = Harte Schnitte
    .description = Einen kräftigen Beat direkt zum nächsten Preset wechseln lassen
settings-appearance-milkdrop-idle = Im Leerlauf
    .description = Was der Hintergrund tut, während die Wiedergabe pausiert oder gestoppt ist
settings-appearance-milkdrop-locked = Preset sperren
    .description = Beim gerade gezeigten Preset bleiben statt weiterzuwechseln
settings-appearance-milkdrop-preset = Preset
    .description = Das Preset, das der Hintergrund gerade zeigt; wähle ein anderes oder markiere es als Favorit
settings-appearance-milkdrop-rotation = Rotation
    .description = Welche Presets „Nächstes“, „Vorheriges“ und der zeitgesteuerte Wechsel durchlaufen
settings-appearance-milkdrop-scale = Renderskalierung
    .description = Die Auflösung, in der der Hintergrund rendert, als Anteil des Fensters; niedriger ist günstiger
settings-appearance-milkdrop-strength = Stärke
    .description = Wie deckend der Hintergrund über dem Fensterhintergrund liegt
settings-appearance-border = Rand
    .description = Die Randbreite, die jedes Panel erbt, je Seite
settings-appearance-chrome-side = Seite der Fensterknöpfe
    .description = An welchem Ende von zyvs eigener Titelleiste die Knöpfe sitzen; gezeichnet, wo der Compositor ein Fenster nicht dekoriert, und bei randlosen Unterfenstern
settings-appearance-chrome-side-left = Links
    .description = Die Fensterknöpfe an das linke Ende der Titelleiste setzen
settings-appearance-chrome-side-right = Rechts
    .description = Die Fensterknöpfe an das rechte Ende der Titelleiste setzen
settings-appearance-chrome-style = Stil der Fensterknöpfe
    .description = Wie die Knöpfe in zyvs eigener Titelleiste aussehen; gezeichnet, wo der Compositor ein Fenster nicht dekoriert, und bei randlosen Unterfenstern
settings-appearance-cjk-fonts-note = Chinesischer, japanischer und koreanischer Text fällt auf eine langsame Schrift zurück. Installiere ein CJK-Schriftpaket: fonts-noto-cjk unter Debian und Ubuntu, google-noto-sans-cjk-fonts unter Fedora, noto-fonts-cjk unter Arch, noto-sans-cjk-fonts unter openSUSE
settings-appearance-cjk-fonts-title = Keine CJK-Schrift in normaler Stärke gefunden
settings-appearance-colors-locked-note = „Farben vom Song“ ist an, daher bestimmt der laufende Titel diese Farben und der Export speichert sie. Schalte es oben aus, um sie zu bearbeiten
settings-appearance-design-mode = Designmodus
    .description = Das Layout entsperren, damit Panels verschoben, geteilt und neu angeordnet werden können
settings-appearance-font = Schrift
    .description = Die Schriftart für den gesamten Text des Programms
settings-appearance-font-size = Schriftgröße
    .description = Die Grundgröße des Texts, von der aus jedes Fenster skaliert
    .keywords = text skalierung zoom schriftgröße
settings-appearance-hide-menubar = Menüleiste ausblenden
    .description = Die Menüleiste ausblenden; Alt holt sie zurück
settings-appearance-inverse-from-dark = Invertiert vom dunklen Theme
    .description = Die Palette dieses Themes aus den Farben des dunklen Themes ableiten
settings-appearance-inverse-from-light = Invertiert vom hellen Theme
    .description = Die Palette dieses Themes aus den Farben des hellen Themes ableiten
settings-appearance-keep-theme = Theme beibehalten
    .description = „Farben vom Song“ nicht zwischen hellem und dunklem Theme wechseln lassen
settings-appearance-margin = Außenabstand
    .description = Der Abstand, den jedes Panel außerhalb seines Rahmens hält, je Seite
settings-appearance-os-decorations = Fensterrahmen des Systems
    .description = Die eigene Titelleiste und den Fensterrahmen des Desktops verwenden
settings-appearance-bare-child-windows = Schlichte Unterfenster
    .description = Unterfenster wie Einstellungen und abgedockte Panels ohne Titelleiste öffnen
settings-appearance-child-titlebar = Titelleiste für Unterfenster
    .description = Schlichten Unterfenstern eine schmale Titelleiste mit Schließknopf geben
settings-appearance-padding = Innenabstand
    .description = Der Abstand, den jedes Panel zwischen Rahmen und Inhalt hält, je Seite
settings-appearance-palette-export = Exportieren
    .description = Die hier gezeigten Farben in eine Palettendatei speichern
settings-appearance-palette-import = Importieren
    .description = Eine Palettendatei in das bearbeitete Theme laden
settings-appearance-panel-seams = Panelfugen
    .description = Dünne Trennlinien zwischen benachbarten Panels zeichnen
settings-appearance-resize-border = Größenrand
    .description = Schlichte Fenster durch Ziehen an ihren Kanten in der Größe ändern lassen
settings-appearance-rounding = Eckenrundung
    .description = Wie rund die Ecken jedes Panels sind
settings-appearance-section-colors = Farben
    .description = Die Palette des aktiven Themes, Farbe für Farbe
settings-appearance-section-frame = Rahmen
    .description = Außenabstand, Innenabstand, Ränder und Rundung, die jedes Panel erbt
settings-appearance-section-interface = Oberfläche
    .description = Menüs, Fensterknöpfe und Titelleisten
settings-appearance-section-milkdrop = Milkdrop-Hintergrund
    .description = Ein Milkdrop-Bild hinter dem ganzen Programm, während Musik läuft
settings-appearance-section-theming = Themes
    .description = Hell oder dunkel, und ob das laufende Cover die Farben tönt
settings-appearance-section-transparency = Transparenz
    .description = Wie viel vom Desktop durch das Fenster scheint
settings-appearance-section-typography = Typografie
    .description = Schrift und Textgröße des ganzen Programms
settings-appearance-slider-knob = Reglerknopf
    .description = Einen runden Knopf auf Schiebereglern zeigen
settings-appearance-slider-rounding = Rundung der Schieberegler
    .description = Wie rund die Enden der Reglerbahnen sind
settings-appearance-song-theming = Farben vom Song
    .description = Die Akzentfarben aus dem Cover des laufenden Titels tönen
settings-appearance-surface-opacity = Flächendeckkraft
    .description = Wie deckend die Flächen der Panels sind
settings-appearance-theme = Theme
    .description = Dunkel, hell oder dem System folgen. Die Palette, mit der die App zeichnet, ist die, die der Farbeditor bearbeitet
    .keywords = dunkel hell modus farben theme design
settings-appearance-theme-dark = Dunkel
    .description = Immer die dunkle Palette verwenden
settings-appearance-theme-light = Hell
    .description = Immer die helle Palette verwenden
settings-appearance-theme-system = System
    .description = Der Hell- oder Dunkel-Einstellung des Desktops folgen
settings-application-check-updates = Nach Updates suchen
    .description = Beim Start nach einer neuen Version von zyv suchen
settings-application-prerelease-updates = Release Candidates einbeziehen
    .description = Release Candidates anbieten, also Vorabversionen, die vor einer Veröffentlichung zum Testen erscheinen; eine Candidate-Version sieht die nächste in jedem Fall
settings-application-download-updates = Updates herunterladen
    .description = Eine neue Version im Hintergrund herunterladen, damit sie zur Installation bereitliegt
settings-application-enable-ai = KI-Funktionen aktivieren
    .description = MCP-Unterstützung und die Modell-Downloads einschalten; ihre Seiten erscheinen in der Seitenleiste
settings-application-lock-panel-resize = Panelgröße sperren
    .description = Verhindern, dass die Fugen zwischen Panels gezogen werden
settings-application-menu-entry = Eintrag im App-Menü
    .description = Ein Startereintrag und Dateizuordnungen für dieses AppImage, die stets auf den aktuellen Ort der Datei zeigen
settings-application-portable-copying = Daten werden kopiert …
    .description = Erscheint, während die Daten zwischen dem portablen und dem üblichen Ordner umziehen
settings-application-portable-mode = Portabler Modus
    .description = Einstellungen, Mediathek und Caches in einem Ordner zyv-data neben der Programmdatei halten, damit der Player mit seinen Daten umzieht. Ausschalten kehrt zum Systemordner zurück und lässt zyv-data liegen
settings-application-portable-not-writable = Der Ordner der App ist nicht beschreibbar
    .description = Erscheint, wenn der portable Modus nicht eingeschaltet werden kann, weil der Ordner des Programms schreibgeschützt ist
settings-application-portable-restart-note = Gilt ab dem nächsten Start; dieser Lauf bleibt bei seinem aktuellen Ordner
settings-application-remain-in-tray = Im Infobereich bleiben
    .description = Beim Schließen des Fensters spielt zyv im Infobereich weiter
settings-application-mini-on-top = Mini-Player im Vordergrund
    .description = Den Mini-Player über anderen Fenstern halten
settings-application-section-ai = KI
    .description = MCP-Unterstützung und Modell-Downloads
settings-application-section-control-socket = Steuer-Socket
    .description = Der lokale Socket, über den andere Programme zyv steuern
settings-application-section-data = Daten
    .description = Wo zyv seine Einstellungen und die Mediathek aufbewahrt
settings-application-section-desktop = Desktop
    .description = Wie sich dieses AppImage in den Desktop einfügt
settings-application-section-layout = Layout
    .description = Wie sich die Panels des Layouts verhalten
settings-application-section-startup = Start
    .description = Was zyv beim Start prüft
settings-application-section-window = Fenster
    .description = Wie sich Haupt- und Mini-Fenster verhalten
settings-application-socket-path = Socket-Pfad
    .description = Der Pfad des Steuer-Sockets; andere Programme verbinden sich hier, um zyv zu steuern
settings-audio-broadcast-bitrate = Bitrate
    .description = Was der MP3-Encoder pro Sekunde Stream aufwendet
settings-audio-broadcast-enable = Zu Icecast streamen
    .description = Das Gespielte als Live-Stream an einen Icecast-Server senden
settings-audio-broadcast-host-placeholder = Icecast-Host
settings-audio-broadcast-login = Quell-Anmeldung
    .description = Benutzername und Passwort der Quelle, die der Server erwartet
settings-audio-broadcast-mount = Mountpoint
    .description = Der Mountpoint, den Hörer einstellen, und der Name, den der Stream ankündigt
settings-audio-broadcast-name-placeholder = Name des Streams
settings-audio-broadcast-password-placeholder = Passwort der Quelle
settings-audio-broadcast-port-invalid = { $text } ist keine Portnummer von 0 bis 65535, daher wird der Server über 8000 erreicht
settings-audio-broadcast-server = Server
    .description = Hostname und Port des Icecast-Servers
settings-audio-broadcast-user-placeholder = source
settings-audio-crossfade = Überblenden
    .description = Wie lange ein Titel in den nächsten überblendet; null spielt sie lückenlos
settings-audio-equalizer-note = Den Klang mit den Bändern des Equalizers formen, vom Bass bis zu den Höhen
settings-audio-exclusive-mode = Exklusiver Modus
    .description = Das Ausgabegerät allein für zyv beanspruchen, damit nichts anderes den Klang mischt oder umtastet
settings-audio-fade-inside-albums = Innerhalb von Alben überblenden
    .description = Auch zwischen Titeln desselben Albums überblenden, statt sie lückenlos zu spielen
    .keywords = überblenden lückenlos übergang crossfade
settings-audio-open-equalizer = Equalizer öffnen
    .description = Das Equalizer-Fenster öffnen
settings-audio-output-buffer = Ausgabepuffer
    .description = Wie viel Audio für das Gerät vorgehalten wird; größere Puffer vermeiden Aussetzer, kleinere reagieren schneller
settings-audio-output-buffer-default = Standard (10 ms)
    .description = Die Ausgabe ihre übliche Periode von 10 ms verwenden lassen
settings-audio-output-device = Gerät
    .description = Das Gerät, über das zyv spielt
    .description-default = Der Systemstandard folgt dem, was im Desktop eingestellt ist
    .description-linux = Exklusiv beansprucht eine Karte direkt vom Kernel, daher listet die Liste Soundkarten statt der Ausgänge des Desktops. Bluetooth- und andere Soundserver-Geräte haben keine Karte zum Beanspruchen und erscheinen nur, wenn „Exklusiv“ aus ist
    .description-other = Exklusive Ausgabe braucht direkten Zugriff auf eine Soundkarte, den dieses System nicht bietet; die Liste zeigt die Ausgänge des Desktops
settings-audio-output-device-system-default = Systemstandard
    .description = Über das im Desktop eingestellte Gerät spielen
settings-audio-output-experimental-badge = Experimentell
    .description = Kennzeichnet eine Ausgabeoption, die nicht mit jedem Gerät funktionieren muss
settings-audio-output-experimental-tooltip = Diese Option ist noch experimentell und funktioniert womöglich nicht mit jedem Gerät
settings-audio-output-format = Ausgabeformat
    .description = Das Sampleformat, das an das Gerät geht
settings-audio-output-format-f32 = 32-Bit-Gleitkomma
settings-audio-output-format-s16 = 16-Bit-Ganzzahl
settings-audio-output-format-s32 = 32-Bit-Ganzzahl
settings-audio-output-format-widest = Das breiteste, das das Gerät annimmt
settings-audio-output-issue-tooltip = Die Ausgabe hat ein Problem gemeldet; siehe den Status oben
settings-audio-output-mode-exclusive = Exklusiv
settings-audio-output-mode-shared = Geteilt
settings-audio-output-not-built = In diesem Build nicht verfügbar
    .description = Erscheint, wenn dieser Build von zyv die gewählte Ausgabe nicht unterstützt
settings-audio-output-rate-follow = Der Datei folgen
    .description = Jeden Titel mit seiner eigenen Abtastrate senden, ohne Umtastung
settings-audio-output-sample-rate = Abtastrate
    .description = Die Rate, mit der das Gerät läuft; Titel mit anderen Raten werden darauf umgetastet
settings-audio-output-status-error-hint = Wähle ein anderes Gerät oder schalte „Exklusiv“ aus
settings-audio-output-status-error-title = Keine Ausgabe
settings-audio-output-status-idle-hint = Die Ausgabe öffnet sich, wenn die Wiedergabe beginnt
settings-audio-output-status-idle-title = Es läuft nichts
settings-audio-replaygain-level-by = Angleichen nach
    .description = Die Lautheit pro Titel, pro Album oder gar nicht angleichen
settings-audio-replaygain-measure-missing-button = Fehlende messen
    .description = Die Titel messen, die noch keine ReplayGain-Werte haben
settings-audio-replaygain-measure-new = Neue Dateien messen
    .description = Die Lautheit von Dateien messen, sobald sie in die Mediathek kommen
settings-audio-replaygain-measuring-progress = { $done } von { $total } werden gemessen
    .description = Wie weit die Lautheitsmessung gekommen ist
settings-audio-replaygain-measuring-start = Messung wird gestartet …
    .description = Erscheint, während die Messung die zu messenden Titel zählt
settings-audio-replaygain-mode-album = Album
settings-audio-replaygain-mode-off = Aus
settings-audio-replaygain-mode-track = Titel
settings-audio-replaygain-preamp = Vorverstärkung
    .description = Zusätzliche Verstärkung über der ReplayGain-Anpassung
    .keywords = verstärkung lautheit lautstärke anhebung preamp
settings-audio-replaygain-save = Gemessene Gains speichern
    .description = Wohin gemessene Gains gehen: in die Datenbank der Mediathek oder in die eigenen Tags der Dateien
settings-audio-replaygain-status-measured = Alle { $total } Titel haben ein Gain; { $measured } wurden gemessen
settings-audio-replaygain-status-tagged = Alle { $total } Titel haben ein Gain aus ihren Tags
settings-audio-replaygain-untagged = Dateien ohne Tags
    .description = Das Gain für Titel, die keine ReplayGain-Werte tragen
settings-audio-section-broadcast = Übertragung
    .description = Das Gespielte an einen Icecast-Server streamen
settings-audio-section-equalizer = Equalizer
    .description = Klangformung über die Frequenzbänder
settings-audio-section-output = Ausgabe
    .description = Gerät, Format und Rate, über die zyv spielt
settings-audio-section-playback = Wiedergabe
    .description = Steuerung, Überblenden und lückenlose Wiedergabe
settings-audio-section-replaygain = ReplayGain
    .description = Lautheitsangleich anhand gemessener Gains
settings-audio-transport = Steuerung
    .description = Von hier abspielen, pausieren, spulen und einen Zufallstitel wählen
settings-integrations-discord-enable = Rich Presence aktivieren
    .description = In deinem Discord-Profil zeigen, was du gerade hörst
settings-integrations-discord-first-line = Erste Zeile
    .description = Das Muster der ersten Statuszeile, etwa der Titel
settings-integrations-discord-hover-line = Tooltip des Covers
    .description = Das Muster des Texts, der beim Überfahren des Covers erscheint
settings-integrations-discord-line-off = Leer, daher lässt die Karte diese Zeile weg
settings-integrations-discord-line-preview = Vorschau: { $line }
    .description = Wie die Zeile für den laufenden Titel lautet
settings-integrations-discord-second-line = Zweite Zeile
    .description = Das Muster der zweiten Statuszeile, etwa Künstler und Album
settings-integrations-discord-show-lastfm = Last.fm-Schaltfläche zeigen
    .description = Eine Schaltfläche mit Link zum Titel auf Last.fm hinzufügen
settings-integrations-discord-show-youtube = YouTube-Schaltfläche zeigen
    .description = Eine Schaltfläche hinzufügen, die den Titel auf YouTube sucht
settings-integrations-discord-status-line = Statuszeile
settings-integrations-discord-status-line-app = Name der App
settings-integrations-discord-status-line-first = Erste Zeile
settings-integrations-discord-status-line-second = Zweite Zeile
settings-integrations-ffmpeg-binary = FFmpeg-Programm
    .description = Das ffmpeg-Programm zum Konvertieren von Titeln; leer lassen, um das aus dem Suchpfad zu verwenden
settings-integrations-ffmpeg-fail-note = Prüfe den Pfad oder installiere ffmpeg aus den Paketen deiner Distribution
settings-integrations-ffmpeg-fail-title = ffmpeg ist nicht gelaufen
settings-integrations-ffmpeg-missing-note = Zum Konvertieren von Titeln braucht es ffmpeg. Installiere es aus den Paketen deiner Distribution oder gib oben seinen Pfad an
settings-integrations-ffmpeg-missing-note-flatpak = Zum Konvertieren von Titeln braucht es ffmpeg. Leg ein ffmpeg-Programm in den Datenordner von zyv und gib oben seinen Pfad an
settings-integrations-ffmpeg-missing-title = ffmpeg ist nicht installiert
settings-integrations-ffmpeg-ok-note = ffmpeg funktioniert; Titel können konvertiert werden
settings-integrations-ffmpeg-reveal = Datenordner zeigen
    .description = Den Datenordner von zyv öffnen, in den ein mitgeliefertes ffmpeg-Programm gehört
settings-integrations-ffmpeg-test = Testen
    .description = Das ffmpeg-Programm einmal ausführen, um zu prüfen, ob es funktioniert
settings-integrations-lastfm-api-key-row = API-Schlüssel
    .description = Der API-Schlüssel deiner eigenen Last.fm-Anwendung, statt des eingebauten verwendet
settings-integrations-lastfm-hearts =
    { $n ->
        [one] { $n } Herz
       *[other] { $n } Herzen
    }
    .description = Eine Anzahl geliebter Titel
settings-integrations-lastfm-import-loved = Geliebte Titel importieren
    .description = Die auf Last.fm geliebten Titel in der Mediathek als Favoriten markieren
settings-integrations-lastfm-import-plays = Wiedergabezahlen importieren
    .description = Deine Last.fm-Wiedergabezahlen dem Wiedergabeverlauf der Mediathek hinzufügen
settings-integrations-lastfm-import-plays-button = Wiedergaben importieren
    .description = Den Import der Wiedergabezahlen von Last.fm starten
settings-integrations-lastfm-intro-builtin = Verbinde dein Last.fm-Konto: Autorisiere zyv im Browser, dann werden gespielte Titel dorthin gescrobbelt
    .description = Wie die Verbindung zu Last.fm funktioniert
settings-integrations-lastfm-intro-custom = Verbinde dein Last.fm-Konto mit eigenem API-Schlüssel und Secret: Autorisiere zyv im Browser, dann werden gespielte Titel dorthin gescrobbelt
    .description = Wie die Verbindung zu Last.fm mit eigenem API-Schlüssel funktioniert
settings-integrations-lastfm-key-placeholder = API-Schlüssel
settings-integrations-lastfm-love-failed = Der letzte ist fehlgeschlagen: { $error }
settings-integrations-lastfm-love-pending = { $hearts } warten auf das Senden
    .description = Geliebte Titel, die noch nicht an Last.fm gesendet wurden
settings-integrations-lastfm-love-pending-failed = { $hearts } warten auf das Senden, letzter Versuch: { $error }
settings-integrations-lastfm-secret-placeholder = Shared Secret
settings-integrations-lastfm-secret-row = Shared Secret
    .description = Das Shared Secret deiner eigenen Last.fm-Anwendung
settings-integrations-lastfm-status-elsewhere = In einer anderen Installation von zyv verbunden; jede autorisiert sich unter ihrer eigenen API-Identität, also verbinde auch diese
settings-integrations-librefm-intro = Verbinde dein Libre.fm-Konto: Autorisiere zyv im Browser, dann werden gespielte Titel dorthin gescrobbelt, sobald sie die Schwelle überschreiten
    .description = Wie die Verbindung zu Libre.fm funktioniert
settings-integrations-listenbrainz-get-token = Token holen
    .description = Die ListenBrainz-Einstellungsseite öffnen, auf der dein Benutzertoken steht
settings-integrations-listenbrainz-intro = Füge das Benutzertoken von deiner ListenBrainz-Einstellungsseite ein; Wiedergaben werden gesendet, sobald ein Titel die Schwelle überschreitet
    .description = Wie die Verbindung zu ListenBrainz funktioniert
settings-integrations-listenbrainz-token-placeholder = Token
settings-integrations-listenbrainz-token-row = Benutzertoken
    .description = Das Benutzertoken, mit dem zyv Wiedergaben an dein ListenBrainz-Konto übermittelt
settings-integrations-love-favourites = Favoriten lieben
    .description = Einen Titel auf Last.fm lieben, wenn du ihn als Favorit markierst, und das Lieben aufheben, wenn du die Markierung entfernst
settings-integrations-scrobble-connect = Verbinden
    .description = zyv im Browser autorisieren
settings-integrations-scrobble-disconnect = Trennen
    .description = Das Konto vergessen; es wird nichts mehr dorthin gescrobbelt
settings-integrations-scrobble-finish-connecting = Verbindung abschließen
    .description = Abschließen, sobald du zyv im Browser autorisiert hast
settings-integrations-scrobble-reconnect = Neu verbinden
    .description = zyv erneut im Browser autorisieren
settings-integrations-scrobble-status-checking = Token wird geprüft
settings-integrations-scrobble-status-confirming = Wird bestätigt …
settings-integrations-scrobble-status-connected = Verbunden als { $username }
settings-integrations-scrobble-status-failed = Verbindung fehlgeschlagen: { $error }
settings-integrations-scrobble-status-invalid = { $service } hat dieses Token abgelehnt
settings-integrations-scrobble-status-not-connected = Nicht verbunden
settings-integrations-scrobble-status-rejected = { $service } hat die Sitzung abgelehnt; verbinde dich erneut
settings-integrations-scrobble-status-requesting = Token wird angefordert …
settings-integrations-scrobble-status-waiting = Autorisiere zyv im Browser und schließe dann die Verbindung ab
settings-integrations-scrobble-threshold = Scrobble-Schwelle
    .description = Wie viel eines Titels laufen muss, bevor er als Wiedergabe zählt
settings-integrations-scrobble-tracks = Titel scrobbeln
    .description = Die gespielten Titel an die verbundenen Dienste senden
settings-integrations-scrobble-working = In Arbeit …
    .description = Wartet auf die Antwort des Dienstes
settings-integrations-section-conversion = Konvertierung
    .description = Das ffmpeg-Programm zum Konvertieren von Titeln
settings-integrations-section-discord = Discord Rich Presence
    .description = In deinem Discord-Profil zeigen, was läuft
settings-integrations-section-lastfm = Last.fm
    .description = Scrobbeln, geliebte Titel und Importe für dein Last.fm-Konto
settings-integrations-section-librefm = Libre.fm
    .description = Scrobbeln zu deinem Libre.fm-Konto
settings-integrations-section-listenbrainz = ListenBrainz
    .description = Wiedergaben, die an dein ListenBrainz-Konto gesendet werden
settings-integrations-section-scrobbling = Scrobbeln
    .description = Ob und wann gespielte Titel an die verbundenen Dienste gesendet werden
settings-integrations-subsonic-connect = Verbinden
    .description = Serveradresse und Anmeldung prüfen und die Mediathek des Servers lesen
settings-integrations-subsonic-credentials = Anmeldung
    .description = Das Konto auf dem Server; das Passwort liegt in accounts.json, nie in settings.json
settings-integrations-subsonic-name = Name
    .description = Der Name, unter dem dieser Server in zyv erscheint; leer gelassen wird sein Hostname verwendet
settings-integrations-subsonic-name-placeholder = Name
settings-integrations-subsonic-new = Neuer Server
    .description = Ein Server, der noch keinen Namen und keine Adresse hat
settings-integrations-subsonic-password-placeholder = Passwort
settings-integrations-subsonic-remove = Server entfernen
    .description = Diesen Server vergessen und seine Titel aus der Mediathek nehmen
settings-integrations-subsonic-server = Server
    .description = Die Adresse des Subsonic-Servers, etwa https://music.example.com
settings-integrations-subsonic-status-failed = Der Server ist nicht erreichbar: { $error }
settings-integrations-subsonic-status-ok = Verbunden mit { $server }
settings-integrations-subsonic-sync-count =
    { $n ->
        [one] { $n } Titel, zuletzt synchronisiert { $date }
       *[other] { $n } Titel, zuletzt synchronisiert { $date }
    }
settings-integrations-subsonic-sync-failed = Synchronisierung fehlgeschlagen: { $error }
settings-integrations-subsonic-sync-never = Nie synchronisiert
    .description = Die Mediathek dieses Servers wurde noch nicht gelesen
settings-integrations-subsonic-sync-now = Jetzt synchronisieren
    .description = Den Server fragen, was er hat, und die Mediathek daran angleichen; Titel, die er nicht mehr listet, werden entfernt
settings-integrations-subsonic-syncing = Album { $done } von { $total } wird synchronisiert
    .description = Wie weit die Synchronisierung mit dem Server gekommen ist
settings-integrations-subsonic-syncing-start = Synchronisierung: Alben werden vom Server abgefragt …
    .description = Erscheint, solange der Server seine Alben noch auflistet und ihre Zahl noch nicht feststeht
settings-integrations-subsonic-url-placeholder = https://music.example.com
settings-integrations-subsonic-use = Diesen Server verwenden
    .description = Seine Mediathek lesen und von ihm spielen; aus behält seine Titel verborgen in der Mediathek
settings-integrations-subsonic-user-placeholder = Benutzername
settings-keymap-clash = { $chord } ist auch { $other }; nur eins von beiden wird ausgelöst
    .description = Erscheint, wenn die aufgenommene Tastenkombination schon an einen anderen Befehl gebunden ist
settings-keymap-not-bound = Nicht belegt
    .description = Erscheint bei einem Befehl ohne Tastenkombination
settings-keymap-recording = Drücke die Tasten
    .description = Erscheint, während zyv auf die neue Tastenkombination wartet
settings-keymap-restore = Wiederherstellen
    .description = Diesen Befehl wieder auf seine mitgelieferten Tasten legen
settings-keymap-restore-all = Alle Tastenkombinationen wiederherstellen
    .description = Jeden Befehl wieder auf seine mitgelieferten Tasten legen, auch solche, für die dieser Build keine Zeile mehr hat
settings-keymap-section-defaults = Standard
    .description = Die mitgelieferten Tastenkombinationen wiederherstellen oder das letzte Zurücksetzen rückgängig machen
settings-keymap-undo = Rückgängig
    .description = Die Tastenkombinationen zurückholen, die das letzte Zurücksetzen verworfen hat
settings-keymap-undo-last = Letztes Zurücksetzen rückgängig machen
    .description = Die Tastenkombinationen zurückholen, die das letzte Zurücksetzen verworfen hat, für eine Zeile oder alle
settings-library-acoustic-all-described = Alle { $total } Titel sind von { $label } beschrieben
    .description = Erscheint, wenn jeder Titel eine akustische Beschreibung hat
settings-library-acoustic-auto = Neue Dateien beschreiben
    .description = Dateien beschreiben, sobald sie in die Mediathek kommen
settings-library-acoustic-enable = Klang der Titel beschreiben
    .description = Ermitteln, wie jeder Titel klingt, damit sich ähnliche Titel finden und gemeinsam mischen lassen
settings-library-acoustic-extractor = Extraktor
    .description = Welcher Extraktor die Titel beschreibt: der schnelle eingebaute oder ein heruntergeladenes Modell
settings-library-acoustic-extractor-model = Modell
    .description = Titel mit dem gewählten heruntergeladenen Modell beschreiben
settings-library-acoustic-fallback = Analyse
    .description = Erscheint statt des Namens des Extraktors, wenn er keinen hat
settings-library-acoustic-partial = { $label } hat { $done } von { $total } Titeln beschrieben
    .description = Erscheint, solange manchen Titeln noch eine akustische Beschreibung fehlt
settings-library-acoustic-progress = { $running } ist bei { $done } von { $total }
    .description = Wie weit der akustische Durchlauf gekommen ist
settings-library-acoustic-progress-start = { $running }: Fehlendes wird ermittelt …
    .description = Erscheint, während der akustische Durchlauf die noch zu beschreibenden Titel zählt
settings-library-acoustic-save = Beschreibungen speichern
    .description = Wohin Beschreibungen gehen: in die Datenbank der Mediathek oder in die eigenen Tags der Dateien
settings-library-add-folder = Ordner …
    .description = Einen Musikordner zur Mediathek hinzufügen
settings-library-add-subsonic = Subsonic-Server …
    .description = Einen Subsonic-Server zur Mediathek hinzufügen
settings-library-col-source = Quelle
    .description = Die Überschrift der Quellenspalte
settings-library-duplicates = Duplikate …
    .description = Titel finden, die mehr als einmal in der Mediathek sind
settings-library-embed-button = Gespeicherte Metadaten einbetten …
    .description = Das Fenster öffnen, das gespeicherte Metadaten in die Dateien schreibt
settings-library-exclude-col = Ausgeschlossen
settings-library-exclude-intro = Dateien und Ordner, die zu diesen Mustern passen, bleiben aus der Mediathek. Ein Muster ohne Schrägstrich trifft einen Namen überall; eines mit Schrägstrich wird ab der Spitze jedes Quellordners verglichen. Groß- und Kleinschreibung zählt nicht, und ein passender Ordner wird ganz übersprungen.
    .description = Was die Ausschlussmuster tun und wie sie treffen
settings-library-exclude-invalid = Dieses Muster ist nicht lesbar: { $reason }
    .description = Erscheint, wenn ein Ausschlussmuster nicht gelesen werden kann
settings-library-exclude-none = Nichts ausgeschlossen
settings-library-exclude-nudge = Neu einlesen, um die geänderten Muster anzuwenden
    .description = Erscheint, sobald die Ausschlussmuster von denen beim Öffnen der Seite abweichen
settings-library-exclude-placeholder = *.tmp oder Live/**
settings-library-folder-col-albums = Alben
    .description = Die Überschrift der Albenspalte
settings-library-folder-col-size = Größe
    .description = Die Überschrift der Größenspalte
settings-library-folder-col-tracks = Titel
    .description = Die Überschrift der Titelspalte
settings-library-folders-intro = Die Ordner und Server, aus denen zyv Musik liest
    .description = Was die Quellenliste enthält
settings-library-genre-separator-nudge = Neu einlesen, um die Genres in der Mediathek zu trennen
    .description = Erscheint, sobald die Genretrennung von der beim Öffnen der Seite abweicht
settings-library-merge-case = Schreibvarianten zusammenführen
    .description = Namen, die sich nur in Groß- und Kleinschreibung unterscheiden, als einen Künstler, ein Album oder ein Genre behandeln
settings-library-no-sources = Noch keine Quellen
    .description = Erscheint, wenn die Mediathek noch keine Ordner oder Server hat
settings-library-portal-hint = Um zyv stattdessen direkten Zugriff zu geben, führe diesen Befehl aus, starte zyv neu und füge den Ordner erneut hinzu:
settings-library-portal-note = Ein über das Portal gewählter Ordner kann in einer anderen Sitzung unter einem neuen Pfad auftauchen, und Änderungen darin bleiben womöglich unbemerkt.
settings-library-portal-title = zyv erreicht diesen Ordner über das Dateiportal
settings-library-repair-tags = Tags reparieren …
    .description = Das Fenster zur Tag-Reparatur öffnen, um beschädigte oder falsch kodierte Tags zu beheben
settings-library-section-sources = Quellen
    .description = Die Ordner und Server, aus denen die Mediathek liest
settings-library-section-stored-metadata = Gespeicherte Metadaten
    .description = Was die Mediathek speichert, zurück in die Dateien schreiben
settings-library-section-tempo = Tempoanalyse
    .description = Das Tempo von Titeln messen, die in ihren Tags keines tragen
settings-library-source-off = Aus
settings-library-source-on = An
settings-library-source-synced = Synchronisiert { $date }
    .description = Wann die Quelle zuletzt synchronisiert wurde
settings-library-split-genres = Genres an Kommas und Schrägstrichen trennen
    .description = Genre-Tags wie „Rock/Pop“ oder „Jazz, Soul“ in einzelne Genres trennen
settings-library-subsonic-add-note = Funktioniert mit Navidrome, Airsonic, gonic und jedem anderen Server, der die Subsonic-API spricht
settings-library-subsonic-add-title = Subsonic-Server hinzufügen
settings-library-tempo-auto = Neue Dateien takten
    .description = Das Tempo von Dateien messen, sobald sie in die Mediathek kommen
settings-library-tempo-enable = Tempo messen
    .description = Das Tempo von Titeln messen, deren Tags keines angeben
settings-library-tempo-progress = Tempo { $done } von { $total }
    .description = Wie weit der Tempodurchlauf gekommen ist
settings-library-tempo-progress-start = Tempo: Fehlendes wird ermittelt …
    .description = Erscheint, während der Tempodurchlauf die noch zu messenden Titel zählt
settings-library-tempo-refused = . { $count } konnten nicht getaktet werden
    .description = Titel, die der Tempodurchlauf nicht messen konnte
settings-library-tempo-retry = Abgelehnte erneut versuchen
    .description = Die Titel, die nicht getaktet werden konnten, erneut versuchen
settings-library-tempo-status-measured = Alle { $total } Titel haben ein Tempo; { $measured } wurden gemessen
settings-library-tempo-status-measured-some = { $covered } von { $total } Titeln haben ein Tempo; { $measured } wurden gemessen
settings-library-tempo-status-none = Noch keiner der { $total } Titel hat ein Tempo
settings-library-tempo-status-partial = { $covered } von { $total } Titeln haben ein Tempo ({ $measured } gemessen); { $missing } sind noch zu takten
settings-library-tempo-status-tagged = Alle { $total } Titel haben ein Tempo aus ihren Tags
settings-library-tempo-status-tagged-some = { $covered } von { $total } Titeln haben ein Tempo aus ihren Tags
settings-library-unreachable-tip = Dieser Ordner ist gerade nicht erreichbar
settings-library-watch-folders = Ordner überwachen
    .description = Änderungen in den Ordnern der Mediathek aufgreifen, sobald sie passieren
    .keywords = inotify überwachen neu einlesen automatisch
settings-library-watch-over-budget = Aus: Diese Bibliothek umfasst { $folders } Ordner, und jeder braucht eine Linux-Dateiüberwachung – mehr als die { $budget }, die die App dem gemeinsamen Kontingent des Systems entnimmt. Scanne von Hand neu, um Änderungen aufzunehmen
settings-library-write-stored = Gespeichertes in die Dateien schreiben
    .description = Songtexte, Gains und Beschreibungen, die die Mediathek speichert, in die Dateien selbst einbetten
settings-show-readings = Umschrift zeigen
    .description = Die lateinische Umschrift unter japanischen, chinesischen und koreanischen Namen zeigen
settings-mcp-client-config = Client-Konfiguration
    .description = In die Serverliste eines MCP-Clients einfügen (Claude Code, Claude Desktop oder ein anderer), damit er zyv zur Mediathek, zum laufenden Titel und zur Wiedergabesteuerung befragen kann. zyv muss laufen; die Werkzeuge arbeiten über seinen Steuer-Socket
settings-mcp-enable = MCP-Server aktivieren
    .description = Auf Werkzeugaufrufe verbundener MCP-Clients antworten. Der Proxy prüft das bei jedem Aufruf; solange es aus ist, werden Clients mit Begründung abgewiesen. Die Konfiguration unten lässt sich so oder so einrichten
settings-mcp-plugins = MCP-Clients Plugins nutzen lassen
    .description = Verbundene Clients Plugins durchstöbern und durchsuchen und die von ihnen angebotenen Aktionen ausführen lassen. Was ein Plugin antwortet, erreicht das Modell unverändert, und eine Aktion wirkt auf den Dienst des Plugins genau wie die Wahl aus einem Menü. Jede Aktion eines Clients zeigt eine Meldung
settings-mlmodels-checking = Wird geprüft …
    .description = Erscheint, während zyv die gewählte Modelldatei prüft
settings-mlmodels-choose-file = Datei wählen
    .description = Eine Datei mit Modellgewichten von der Festplatte wählen
settings-mlmodels-custom-description-empty = Verweise zyv auf einen eigenen PANNs-CNN10-Checkpoint im Format safetensors. Er wird an Ort und Stelle gelesen und nach seinem Hash benannt, sodass ein zweiter Checkpoint die Mediathek getrennt beschreibt, statt die Koordinaten des ersten zu übernehmen
settings-mlmodels-download-failed = { $label } konnte nicht heruntergeladen werden: { $reason }
settings-mlmodels-downloading = { $label } wird heruntergeladen: { $done } von { $total }
    .description = Wie weit der Modell-Download gekommen ist
settings-mlmodels-stopping = Download von { $label } wird gestoppt …
    .description = Erscheint, während der Modell-Download ausläuft
settings-dictionary-description = { $summary }. { $licence }
settings-dictionary-download-failed = Das Wörterbuch konnte nicht heruntergeladen werden: { $reason }
settings-dictionary-downloading = Wörterbuch wird heruntergeladen: { $done } von { $total }
    .description = Wie weit der Wörterbuch-Download gekommen ist
settings-dictionary-heading = Umschrift
settings-dictionary-not-offered = . In diesem Build nicht zum Herunterladen angeboten.
settings-dictionary-stopping = Download wird gestoppt …
    .description = Erscheint, während der Wörterbuch-Download ausläuft
settings-mlmodels-fallback-model = Modell
    .description = Steht für den Namen eines Modells, wenn es keinen hat
settings-mlmodels-fallback-the-model = Das Modell
    .description = Steht am Satzanfang für den Namen eines Modells, wenn es keinen hat
settings-mlmodels-kind-custom = Eigenes
    .description = Ein Modell aus einer von dir gewählten Datei
settings-mlmodels-kind-recommended = Empfohlen
    .description = Das Modell, das zyv für diese Aufgabe vorschlägt
settings-mlmodels-pass-stopped = Der letzte Durchlauf wurde angehalten: { $reason }
    .description = Erscheint, wenn der letzte Analysedurchlauf vorzeitig endete
settings-mlmodels-weights-file = Gewichtsdatei
    .description = Die Gewichtsdatei eines eigenen Modells
settings-playback-continuation-continue = Fortsetzen
    .description = Wenn die Warteschlange endet, die Liste weiterspielen, aus der sie gestartet wurde, danach den Rest der Mediathek
settings-playback-continuation-off = Aus
    .description = Wenn die Warteschlange endet, hört die Wiedergabe auf
settings-playback-continuation-weighted = Gewichtet
    .description = Wenn die Warteschlange endet, aus der ganzen Mediathek weiterspielen, nie gespielte Titel zuerst, kürzlich gehörte zuletzt
settings-playback-keep-playing = Weiterspielen
    .description = Was spielt, wenn die Warteschlange leer ist
settings-playback-live-buffer = Live-Puffer
    .description = Wie weit ein Live-Stream zurückgehalten wird, damit er pausiert und zurückgespult werden kann.
    .keywords = stream radio latenz verzögerung
settings-playback-live-buffer-memory = Belegt etwa { $low } bis { $high } Arbeitsspeicher.
    .description = Der Speicher, den der Live-Puffer bei üblichen Stream-Bitraten belegt
settings-playback-live-buffer-playing = { $size } für den gerade laufenden Stream.
    .description = Der Speicher, den der Live-Puffer für den laufenden Stream belegt
settings-playback-live-buffer-cap = Nie mehr als { $cap }.
    .description = Der meiste Speicher, den der Live-Puffer je belegt
settings-playback-capture-album = Album der Aufnahmen
    .description = Das Album-Tag für gespeicherte Songs; %station% setzt den Namen des Senders ein, ein leeres Feld schreibt kein Album
settings-playback-capture-buffer-title = Der Live-Puffer ist kürzer als die meisten Songs
settings-playback-capture-buffer-note = Der Live-Puffer fasst { $buffer }, daher werden längere Songs gekürzt gespeichert. { $default } reicht für die meisten Songs
settings-playback-capture-album-placeholder = Leer lassen
settings-playback-capture-choose = Ordner wählen …
    .description = Den Ordner wählen, in den gespeicherte Songs kommen
settings-playback-capture-enable = Songs aus Streaming-Quellen speichern
    .description = Jeden Song, der von einem Sender oder Stream läuft, als eigene Datei speichern
settings-playback-capture-caveat = Songs werden dort getrennt, wo sich der Titel des Streams ändert; schickt der Sender seine Titel spät, kann Anfang oder Ende eines Songs abgeschnitten sein
    .description = Warum ein gespeicherter Song etwas versetzt beginnen oder enden kann
settings-playback-capture-folder = Aufnahmeordner
    .description = Der Ordner, in den gespeicherte Songs kommen
settings-playback-capture-library = Zur Mediathek hinzufügen
    .description = Den Aufnahmeordner zu einer Quelle der Mediathek machen, damit gespeicherte Songs beim Rest erscheinen. Aus entfernt sie aus der Mediathek, nicht von der Festplatte.
settings-playback-capture-library-held = Der Aufnahmeordner liegt in { $source }, daher kommen gespeicherte Songs ohnehin in die Mediathek
    .description = Erscheint, wenn ein Mediathek-Ordner den Aufnahmeordner schon enthält
settings-playback-capture-pattern = Namen der Aufnahmen
    .description = Wie gespeicherte Songs benannt und in Ordner einsortiert werden
settings-playback-capture-pattern-date = %date% ist der Tag, an dem der Song gespeichert wurde
    .description = Wofür der Platzhalter für das Datum steht
settings-playback-capture-pattern-preview = Vorschau: { $name }
    .description = Wie ein jetzt gespeicherter Song heißen würde
settings-playback-capture-pattern-station = %station% ist der Name des Senders
    .description = Wofür der Platzhalter für den Sender steht
settings-playback-capture-pattern-source = %source% ist der Name, den sich der Stream selbst gibt
    .description = Wofür der Platzhalter für die Quelle steht
settings-playback-section-capture = Aufnahme
    .description = Die Songs speichern, die von Streaming-Quellen laufen
settings-playback-play-order = Wiedergabereihenfolge
    .description = Die Reihenfolge, in der die Warteschlange spielt
settings-playback-rating-scale = Bewertungsskala
    .description = Wie Bewertungen gezeigt und eingegeben werden
settings-playback-rating-scale-numeric = 0–10
    .description = Von 0 bis 10 bewerten
settings-playback-rating-scale-stars = Sterne
    .description = Mit fünf Sternen in halben Schritten bewerten
settings-playback-restore-last-session = Letzte Sitzung wiederherstellen
    .description = Mit der Warteschlange und Position beginnen, bei der du aufgehört hast
settings-playback-section-queue = Warteschlange
    .description = Wie die Warteschlange spielt und was danach kommt
settings-playback-section-streaming = Streaming
    .description = Pufferung für Live-Streams
settings-playback-section-ratings = Bewertungen
    .description = Wie Bewertungen gezeigt und eingegeben werden
settings-playback-section-stepping = Schritte
    .description = Wie weit die Schrittbefehle die Wiedergabeposition bewegen
settings-playback-step = Schrittweite
    .description = Wie weit ein Schritt die Wiedergabeposition bewegt
settings-playback-step-preview = Schrittvorschau
    .description = Wie viel nach jedem Schritt spielt, damit du hörst, wo du gelandet bist
settings-playback-section-startup = Start
    .description = Was beim Start von zyv passiert
settings-playback-shuffle-random = Zufällig
    .description = In schlichter Zufallsreihenfolge mischen
settings-playback-shuffle-similar = Ähnlich
    .description = So mischen, dass jeder Titel in einen ähnlich klingenden übergeht
settings-playback-unrated-dots = Punkte für Unbewertetes
    .description = Blasse Punkte zeigen, wo ein Titel noch keine Bewertung hat
settings-plugins-enable = Plugins aktivieren
    .description = Die Plugins im Plugin-Ordner laufen lassen. Jedes hat unten noch einen eigenen Schalter und läuft als Programm auf diesem Computer mit deinen Rechten
settings-plugins-intro = Plugins fügen Quellen, Songtexte und Menüaktionen hinzu. Jedes läuft als eigenes Programm; schalte eines nur ein, wenn du ihm vertraust
    .description = Was Plugins sind und was sie können
settings-plugins-reveal = Ordner zeigen
    .description = Den Plugin-Ordner im Dateimanager öffnen
settings-plugins-guide = Plugin-Leitfaden
    .description = Den Leitfaden zum Schreiben von Plugins im Browser öffnen
settings-plugins-empty = Noch keine Plugins. Leg den Ordner eines Plugins in den Plugin-Ordner
settings-plugins-standing-missing = Fehlt
    .description = Der Ordner des Plugins ist aus dem Plugin-Ordner verschwunden
settings-plugins-standing-failed = Fehlgeschlagen
settings-plugins-standing-changed = Auf der Festplatte geändert
    .description = Die Dateien des Plugins haben sich seit dem Einschalten geändert; es wartet auf deine Freigabe
settings-plugins-standing-stopped = Nach wiederholten Abstürzen gestoppt
    .description = zyv hat das Plugin gestoppt, nachdem es mehrmals abgestürzt ist
settings-plugins-standing-needs = Braucht { $programs }
    .description = Das Plugin braucht Programme, die nicht installiert sind
settings-plugins-failed-title = Dieses Plugin kann nicht laufen
settings-plugins-sync-failed = Die letzte Synchronisierung ist fehlgeschlagen
settings-plugins-scrobble = Wiedergaben scrobbeln
    .description = Was dieses Plugin spielt, an deine Scrobble-Dienste senden. Angeboten, weil das Plugin darum bittet
settings-plugins-favourites = Favoriten synchronisieren
    .description = Favoriten auf den Dienst des Plugins spiegeln
settings-plugins-lookup = Songs nachschlagen mit
    .description = Welches Plugin antwortet, wenn du einen Song nachschlägst
settings-plugins-lookup-ask = Fragen
    .description = Jedes Mal fragen, welches Plugin verwendet wird
settings-plugins-lyrics = Songtexte
    .description = Dieses Plugin vor den Songtext-Anbietern nach den Songtexten seiner Titel fragen. Angeboten, weil das Plugin sie liefert
settings-plugins-developer = Entwicklermodus: Bis zyv beendet wird, gilt jede Änderung am Ordner dieses Plugins von selbst als freigegeben und startet es neu. Eine Änderung dessen, was sein Manifest deklariert, schaltet es weiterhin aus
    .description = Jede Änderung am Ordner dieses Plugins von selbst freigeben, solange zyv läuft
settings-plugins-synced = Synchronisierte Sammlungen
    .description = Die Sammlungen des Plugins, die mit der Mediathek Schritt halten
settings-plugins-synced-none = Noch nichts synchronisiert. Schalte die Synchronisierung für eine Sammlung im Quellenbrowser des Plugins ein
settings-plugins-sync-now = Jetzt synchronisieren
    .description = Das Plugin jetzt erneut nach seinen Sammlungen fragen
settings-plugins-library = In der Mediathek
    .description = Welche Titel des Plugins in die Mediathek kommen
settings-plugins-library-all = Alle seine Titel
    .description = Jeder Titel, den das Plugin anbietet, kommt in die Mediathek
settings-plugins-library-saved = Einzeln hinzugefügt
    .description = Nur die Titel, die du hinzufügst, kommen in die Mediathek
settings-plugins-show-in-library = In der Mediathek zeigen
    .description = Die Titel dieses Plugins in den Mediathek-Panels zeigen
settings-plugins-card-title = „{ $name }“ einschalten?
settings-plugins-card-runs = Es läuft als Programm auf diesem Computer mit deinen Rechten. zyv sperrt es nicht in eine Sandbox.
    .description = Was es bedeutet, ein Plugin laufen zu lassen
settings-plugins-card-source = Fügt { $label } als Quelle hinzu: zyv durchstöbert, durchsucht, synchronisiert und spielt sie über das Plugin.
    .description = Was das Plugin als Quelle hinzufügt
settings-plugins-card-scrobbles = Bittet darum, zu scrobbeln, was es spielt.
    .description = Das Plugin bittet darum zu scrobbeln
settings-plugins-card-favourites = Kann seine Titel auf seinem Dienst als Favorit markieren, sobald du „Favoriten synchronisieren“ einschaltest.
    .description = Das Plugin kann Favoriten synchronisieren
settings-plugins-card-lyrics = Bietet Songtexte für seine Titel an. zyv fragt erst, wenn du sie einschaltest.
    .description = Das Plugin bietet Songtexte an
settings-plugins-card-actions = Ergänzt die Menüs von zyv um: { $actions }
    .description = Die Menüaktionen, die das Plugin hinzufügt
settings-plugins-card-program-found = Verwendet { $program }, auf diesem Computer gefunden.
    .description = Ein Programm, das das Plugin verwendet und das auf diesem Computer gefunden wurde
settings-plugins-card-program-missing = Verwendet { $program }, das nicht im PATH dieses Computers liegt.
    .description = Ein Programm, das das Plugin verwendet und das nicht installiert ist
settings-plugins-card-changed = Geändert seit dem letzten Einschalten:
    .description = Die Liste dessen, was sich seit dem letzten Einschalten des Plugins geändert hat
settings-plugins-card-unchanged = Das Manifest ist dasselbe wie beim letzten Mal. Andere Dateien im Ordner haben sich geändert.
    .description = Erscheint, wenn sich nur andere Dateien als das Manifest geändert haben
settings-plugins-change-capability-added = Neue Fähigkeit: { $name }
    .description = Eine Fähigkeit, um die das Plugin jetzt bittet
settings-plugins-change-capability-removed = Entfallene Fähigkeit: { $name }
    .description = Eine Fähigkeit, um die das Plugin nicht mehr bittet
settings-plugins-change-program = Neues Programm: { $program }
    .description = Ein Programm, das das Plugin jetzt verwendet
settings-plugins-change-scrobble-on = Bittet jetzt ums Scrobbeln
settings-plugins-change-scrobble-off = Bittet nicht mehr ums Scrobbeln
settings-plugins-change-entry = Startet auf andere Weise
    .description = Das Plugin startet jetzt auf andere Weise
settings-plugins-change-action-added = Neue Aktion: { $label }
    .description = Eine Menüaktion, die das Plugin jetzt hinzufügt
settings-plugins-change-action-changed = Geänderte Aktion: { $label }
    .description = Eine Menüaktion, die das Plugin geändert hat
settings-plugins-switch-on = Einschalten
settings-plugins-remove-title = „{ $name }“ entfernen?
settings-plugins-remove-body = Seine Titel, synchronisierten Sammlungen und Einstellungen verschwinden. Sein Ordner bleibt im Plugin-Ordner; lösche ihn dort, damit es hier nicht mehr erscheint.
settings-plugins-remove-body-missing = Seine Titel, synchronisierten Sammlungen und Einstellungen verschwinden. Sein Ordner ist schon aus dem Plugin-Ordner verschwunden, daher erscheint es hier nicht wieder.
    .description = Was das Entfernen eines Plugins bewirkt, dessen Ordner verschwunden ist
settings-providers-acoustid = AcoustID
    .description = Titel an ihrem Audio-Fingerabdruck erkennen
settings-providers-acoustid-key = AcoustID-Schlüssel
    .description = Dein AcoustID-Anwendungsschlüssel, nötig für Fingerabdruck-Abfragen
settings-providers-acoustid-key-hint = Einen kostenlosen Schlüssel gibt es unter acoustid.org/new-application
settings-providers-acoustid-key-placeholder = Anwendungsschlüssel
settings-providers-artist = Last.fm
    .description = Künstlerbilder und Biografien von Last.fm holen
settings-providers-deezer = Deezer
    .description = Cover und Künstlerbilder von Deezer holen
settings-providers-itunes = iTunes
    .description = Cover aus dem iTunes Store holen
settings-providers-lastfm-art = Last.fm
    .description = Cover von Last.fm holen
settings-providers-lrclib = LRCLIB
    .description = Synchronisierte und einfache Songtexte von LRCLIB holen
settings-providers-lyrics-intro = Songtexte werden nur für Titel online gesucht, die keine eigenen haben
    .description = Wofür die Songtext-Anbieter da sind
settings-providers-musicbrainz = MusicBrainz
    .description = Tags und Veröffentlichungen bei MusicBrainz nachschlagen
settings-providers-save-lyrics = Geholte Songtexte speichern
    .description = Wo online geholte Songtexte aufbewahrt werden
settings-providers-save-lyrics-data-folder = Datenordner
    .description = Geholte Songtexte im Datenordner von zyv aufbewahren
settings-providers-save-lyrics-sidecar = Begleitdatei
    .description = Geholte Songtexte als .lrc-Datei neben dem Titel speichern
settings-providers-save-lyrics-tag = Tag
    .description = Geholte Songtexte in die Tags des Titels schreiben
settings-providers-section-artist = Künstler
    .description = Woher Künstlerbilder und Biografien kommen
settings-providers-section-cover-art = Cover
    .description = Woher fehlende Cover kommen
settings-providers-section-lyrics = Songtexte
    .description = Woher fehlende Songtexte kommen
settings-providers-section-metadata = Metadaten
    .description = Woher Tag-Abfragen kommen
settings-shader-backdrop-all-windows = Alle Fenster
    .description = Den Hintergrund-Shader auch hinter Unterfenster zeichnen
settings-shader-backdrop-enabled = Hintergrund-Shader
    .description = Einen auf Musik reagierenden WGSL-Shader über dem Cover-Hintergrund laufen lassen, unter jedem Panel. Gehört zum Arbeitsbereich und reist daher mit dem Look
settings-shader-backdrop-fallback-name = Hintergrund
    .description = Name des Hintergrund-Shaders, wenn er keinen hat
settings-shader-backdrop-run-idle = Im Leerlauf laufen
    .description = Den Hintergrund-Shader in Bewegung halten, während nichts spielt
settings-shader-compile-error-title = Dieser Shader ließ sich nicht kompilieren
settings-shader-legacy-note = Ohne Verknüpfungen füllt der Pool die Slots in seiner eigenen Reihenfolge: das erste Signal in Slot 0, das zweite in Slot 1 und so weiter. Die erste Verknüpfung, die du hinzufügst, übernimmt die ganze Zuordnung.
settings-shader-overlay-enabled = Overlay-Shader
    .description = Einen auf Musik reagierenden WGSL-Shader über das ganze Fenster laufen lassen. Angeboten werden nur Shader, unter denen die App bedienbar bleibt
settings-shader-scene-covers-window = Dieser Shader ist eine Szene und verdeckt daher das Fenster, statt darüber zu zeichnen. Er stammt aus einem Paket oder einer älteren Konfiguration; die Liste oben bietet nur Shader an, unter denen die App bedienbar bleibt.
    .description = Erscheint, wenn der gewählte Overlay-Shader eine Szene ist
settings-shader-screen-all-windows = Alle Fenster
    .description = Den Overlay-Shader auch über Unterfenster zeichnen
settings-shader-screen-fallback-name = Bildschirm
    .description = Name des Overlay-Shaders, wenn er keinen hat
settings-shader-screen-run-idle = Im Leerlauf laufen
    .description = Den Overlay-Shader in Bewegung halten, während nichts spielt
settings-shader-section-backdrop = Hintergrund-Shader
    .description = Ein Shader, der hinter die Panels gezeichnet wird
settings-shader-section-overlay = Overlay-Shader
    .description = Ein Shader, der über das ganze Fenster gezeichnet wird
settings-shader-signals-block = Signale
    .description = Welches gemeinsame Signal jeder der sechzehn Slots des Shaders liest
settings-shader-slots-block = Slots
    .description = Jeder Slot, wie der Shader ihn erhält; Slots ohne Verknüpfung sind von Hand gesetzte Regler
settings-sources-section-stations = Sender
    .description = Die in der Mediathek gespeicherten Radiosender
settings-sources-stations-find = Sender finden
    .description = Das Senderverzeichnis öffnen, um nach Sendern zu suchen
settings-sources-stations-import = Importieren …
    .description = Sender aus einer M3U-, PLS- oder XSPF-Datei hinzufügen
settings-sources-stations-intro = Internetradiosender, die du gespeichert hast. Mehr findest du im Senderverzeichnis, oder importiere eine Playlist-Datei
    .description = Was die Senderliste enthält
settings-sources-stations-name-placeholder = Name (optional)
settings-sources-stations-none = Noch keine Sender
settings-sources-stations-url-placeholder = Stream-URL
settings-storage-artist-images = Künstlerbilder
    .description = Heruntergeladene Künstlerbilder
settings-storage-catalog = Katalog
    .description = Die Datenbank der Mediathek mit Titeln, Alben und Künstlern
settings-storage-cover-thumbnails = Cover-Miniaturen
    .description = Verkleinerte Cover für schnelles Zeichnen
settings-storage-listening-history = Wiedergabeverlauf
    .description = Die Aufzeichnung jeder Wiedergabe
settings-storage-logs = Protokolle
    .description = Die Diagnoseprotokolle
settings-storage-looks-layouts = Looks und Layouts
    .description = Gespeicherte Arbeitsbereiche, Layouts, Paletten und Presets
settings-storage-lyrics = Songtexte
    .description = Online geholte und im Datenordner aufbewahrte Songtexte
settings-storage-measured-tempos = Gemessene Tempi
    .description = Vom Tempodurchlauf gemessene Tempi
settings-storage-model-fallback-this = Dieses Modell
    .description = Steht für den Namen eines Modells, wenn es keinen hat
settings-storage-model-known = { $name }, { $values } Werte je Titel. Löschen gibt den Platz frei; die Beschreibungen zurückzubekommen heißt, die ganze Bibliothek erneut zu durchlaufen
settings-storage-model-left-over = { $values } Werte je Titel. Nichts in diesem Build schreibt dieses Modell; die Werte stammen von einem umbenannten oder entfernten Modell, und ihr Löschen nimmt der Bibliothek nichts, was sie nutzt
settings-storage-music-summary = { $tracks }, { $albums }, { $size }
    .description = Wie viel Musik die Mediathek erfasst
settings-storage-model-weights = Modellgewichte
    .description = Heruntergeladene Modelldateien
settings-storage-models-empty = Modelle
settings-storage-music-files = Musikdateien
    .description = Die Musikdateien, die die Mediathek erfasst
settings-storage-none = Keine
settings-storage-playlists-history = Playlists und Verlauf
    .description = Playlists und der Wiedergabeverlauf
settings-storage-reclaimable = Freigebbarer Platz
    .description = Platz, den die Datenbank der Mediathek beim Komprimieren zurückgeben kann
settings-storage-section-acoustic = Akustische Beschreibungen
    .description = Die gespeicherten akustischen Beschreibungen, je Modell
settings-storage-section-app-data = App-Daten
    .description = Einstellungen, Looks und Playlists
settings-storage-section-caches = Caches
    .description = Downloads, die zyv erneut holen kann
settings-storage-section-diagnostics = Diagnose
    .description = Die Protokolle, die zyv während des Laufs schreibt
settings-storage-section-library = Mediathek
    .description = Die Musik und die Datenbank der Mediathek
settings-storage-section-tempo = Tempo
    .description = Die Tempi, die der Tempodurchlauf gemessen hat
settings-storage-vectors = Vektoren
    .description = Die in der Datenbank der Mediathek gespeicherten akustischen Beschreibungen
settings-storage-waveforms = Wellenformen
    .description = Wellenform-Übersichten für die Positionsleiste
settings-workspace-card-author = Autor
    .description = Wer diesen Arbeitsbereich gemacht hat
settings-workspace-card-author-placeholder = Wer ihn gemacht hat
settings-workspace-card-created = Erstellt am { $date }
    .description = Wann der Arbeitsbereich erstellt wurde
settings-workspace-card-created-updated = Erstellt am { $created }, aktualisiert am { $updated }
    .description = Wann der Arbeitsbereich erstellt und zuletzt aktualisiert wurde
settings-workspace-card-description = Beschreibung
settings-workspace-card-description-placeholder = Worauf der Look abzielt
settings-workspace-card-empty = Dieser Arbeitsbereich hat keine Karte
settings-workspace-card-hint = Die Karte wird in der Datei gespeichert, daher sieht sie jeder, mit dem du diesen Look teilst
settings-workspace-card-license = Lizenz
    .description = Die Lizenz, unter der der Arbeitsbereich geteilt wird
settings-workspace-card-license-placeholder = Die Bedingungen, unter denen du ihn teilst
settings-workspace-card-save = Karte speichern
    .description = Die Angaben der Karte mit dem Arbeitsbereich speichern
settings-workspace-card-updated = Aktualisiert am { $date }
    .description = Wann der Arbeitsbereich zuletzt aktualisiert wurde
settings-workspace-card-version = Version
    .description = Die Version des Arbeitsbereichs
settings-workspace-card-version-placeholder = Deine eigene Version, wie auch immer du zählst
settings-workspace-card-website = Website
    .description = Wo es mehr über den Arbeitsbereich gibt
settings-workspace-card-website-placeholder = Wo er zu Hause ist
settings-workspace-composition-closed = Das Fenster des Arbeitsbereichs ist geschlossen
    .description = Erscheint, wenn kein Fenster des Arbeitsbereichs da ist, dessen Layout sich zeigen ließe
settings-workspace-composition-hint = Die Panels des Fensters, wie sie in Teilungen und Tabgruppen angeordnet sind; die Pfeile ordnen eine Zeile unter ihren Geschwistern um, das Schloss heftet ein Panel fest, und das Zahnrad öffnet seine Einstellungen
settings-workspace-empty = Noch keine Arbeitsbereiche
settings-workspace-global-presets-empty = Noch keine globalen Presets
settings-workspace-global-presets-hint = Als global gespeicherte Panel-Presets. Jeder Arbeitsbereich listet sie, und ihre Shader reisen in ihnen mit
settings-workspace-hint = Ein Arbeitsbereich ist ein ganzer Look: Layouts, Palette, Aussehen. Das Anwenden ersetzt alle drei
settings-workspace-layout-name-placeholder = Name des Layouts
settings-workspace-layouts-empty = Noch keine Layouts
settings-workspace-layouts-hint = Haupt und Mini sind die beiden, zwischen denen die Mini-Player-Schaltfläche der Menüleiste wechselt
settings-workspace-name-placeholder = Name des Arbeitsbereichs
settings-workspace-panel-preset-unknown-kind = Unbekanntes Panel
settings-workspace-panel-presets-empty = Noch keine Panel-Presets
settings-workspace-panel-presets-hint-after = in einem beliebigen Panel-Menü. Sie gehören nur zu diesem Arbeitsbereich; ein anderer Arbeitsbereich hat sie nicht.
settings-workspace-panel-presets-hint-before = Je ein eingerichtetes Panel, gespeichert aus dem eigenen Menü eines Panels und wieder hinzugefügt über
settings-workspace-role-mini = Mini
    .description = Das Layout des Mini-Players
settings-workspace-role-primary = Haupt
    .description = Das Layout des Hauptfensters
settings-workspace-section-composition = Aufbau
    .description = Wie das Layout des offenen Fensters zusammengesetzt ist
settings-workspace-section-global-presets = Globale Presets
    .description = Panel-Presets, die jeder Arbeitsbereich listet
settings-workspace-section-layouts = Layouts
    .description = Die in diesem Arbeitsbereich gespeicherten Layouts
settings-workspace-section-panel-presets = Panel-Presets
    .description = Die in diesem Arbeitsbereich gespeicherten Panel-Presets
settings-workspace-section-workspaces = Arbeitsbereiche
    .description = Die Arbeitsbereiche, zwischen denen du wechseln kannst
settings-workspace-tree-empty-slot = Leerer Platz
    .description = Eine Stelle im Layout, an der noch kein Panel ist
settings-workspace-tree-split-column = Teilung, übereinander
    .description = Panels übereinander gestapelt
settings-workspace-tree-split-row = Teilung, nebeneinander
    .description = Panels nebeneinander
settings-workspace-tree-tabs = Tabs
    .description = Panels, die sich einen Platz als Tabs teilen
settings-development-experimental-panels = Experimentelle Panels
    .description = Die noch im Bau befindlichen Panels im Panel-Menü und im Starter zeigen
settings-development-section-features = Funktionen
    .description = Schalter für Funktionen, die noch entwickelt werden
settings-acoustic-analysis-heading = Akustische Analyse
settings-analyze-nothing-scanned = Noch nichts eingelesen
    .description = Erscheint, wenn die Mediathek keine Titel zum Analysieren enthält
settings-common-active = Aktiv
    .description = Das gerade verwendete
settings-common-add = Hinzufügen
    .description = Einen neuen Eintrag hinzufügen
settings-common-analyze-missing = { $total } fehlende analysieren
    .description = Die Titel beschreiben, die noch keine akustische Beschreibung haben
settings-common-built-in = Eingebaut
    .description = Den Extraktor verwenden, der mit zyv kommt
settings-common-cancel = Abbrechen
    .description = Schließen, ohne die Änderungen zu speichern
settings-common-clear = Leeren
    .description = Löschen, was hier gespeichert ist
settings-common-copy = Kopieren
    .description = In die Zwischenablage kopieren
settings-common-database = Datenbank
    .description = Nur in der Datenbank der Mediathek aufbewahren
settings-common-delete = Löschen
    .description = Die heruntergeladenen Dateien löschen
settings-common-done = Fertig
    .description = Die Änderungen speichern und schließen
settings-common-download = Herunterladen
    .description = Jetzt herunterladen
settings-common-program-folders = Programmordner
    .description = Zusätzliche Ordner, in denen nach Hilfsprogrammen wie ffmpeg gesucht wird, durch Doppelpunkte getrennt
settings-common-remove = Entfernen
    .description = Diesen Eintrag entfernen
settings-common-rescan = Neu einlesen
    .description = Erneut nachsehen, was sich geändert hat
settings-common-reveal = Zeigen
    .description = Im Dateimanager zeigen
settings-common-stop = Stoppen
    .description = Den laufenden Durchlauf stoppen; was er bisher geschafft hat, bleibt erhalten
settings-common-stopping = Wird gestoppt …
    .description = Erscheint, während der laufende Durchlauf ausläuft
settings-common-tags = Tags
    .description = In die eigenen Tags der Dateien schreiben
settings-common-tracks-count =
    { $count ->
        [one] { $count } Titel
       *[other] { $count } Titel
    }
settings-common-use = Verwenden
    .description = Dies zum verwendeten machen
settings-confirm-apply-body = Das ersetzt deine Layouts, deine Palette und dein Aussehen durch die des Arbeitsbereichs.
settings-confirm-apply-imported-body = Er ist unter deinen Arbeitsbereichen gespeichert. Wendest du ihn jetzt an, ersetzt er deine Layouts, deine Palette und dein Aussehen durch seine.
settings-confirm-clear = Leeren
settings-confirm-clear-embeddings-body = Die Beschreibungen dieses Modells werden aus der Mediathek gelöscht. Das Mischen nach ähnlichen Titeln braucht sie, bis der Durchlauf erneut läuft
settings-confirm-clear-embeddings-title = Löschen, was „{ $model }“ beschrieben hat?
settings-confirm-clear-measured-bpm-body = Die vom Tempodurchlauf gemessenen Tempi werden gelöscht. Aus den Tags der Dateien gelesene Tempi bleiben
settings-confirm-clear-measured-bpm-title = Die gemessenen Tempi löschen?
settings-confirm-overwrite-workspace-body = Das ersetzt den gespeicherten Arbeitsbereich durch den aktuellen Zustand.
settings-confirm-overwrite-workspace-title = Arbeitsbereich „{ $name }“ überschreiben?
settings-confirm-remove-subsonic-body = Seine Titel verlassen die Mediathek und seine Anmeldung wird vergessen. Der Server selbst wird nicht angerührt
settings-confirm-remove-subsonic-title = „{ $name }“ entfernen?
settings-sidebar-data-folder = Datenordner
    .description = Den Ordner öffnen, der Mediathek und Caches von zyv enthält
settings-sidebar-settings-file = Einstellungsdatei
    .description = Die Einstellungsdatei im Dateimanager öffnen
settings-audio-output-headline = { $mode }{ $note } auf { $device }, { $rate } Hz, { $channels } Kan., { $format }
    .description = Was die Ausgabe gerade tut
settings-audio-output-experimental = Experimentell
    .description = Kennzeichnet Ausgabeoptionen, die nicht mit jedem Gerät funktionieren müssen
settings-mlmodels-description = { $summary }. { $dim } Werte pro Titel. { $licence }
settings-mlmodels-on-disk = , { $size } auf dem Datenträger
    .description = Wie viel Speicherplatz das Modell belegt
settings-mlmodels-to-download = , { $size } zum Herunterladen
    .description = Wie groß der Modell-Download ist

## shader- (Shader)

shader-source = Quelle
shader-pick-none = Keiner
shader-reload = Neu laden
shader-edit-as-file = Als Datei bearbeiten
shader-make-private-copy = Private Kopie anlegen
shader-save-replace = Ersetzen
shader-save-to-workspace = Im Arbeitsbereich speichern
shader-save-replaces = Das ersetzt den Shader { $name } des Arbeitsbereichs
shader-save-adds = Das fügt { $name } zu den Shadern des Arbeitsbereichs hinzu
shader-group-examples = Beispiele
shader-group-this-workspace = Dieser Arbeitsbereich
shader-group-scenes = Szenen
shader-group-workspace-scenes = Szenen des Arbeitsbereichs
shader-group-overlays = Overlays
shader-group-workspace-overlays = Overlays des Arbeitsbereichs
shader-pick-missing = { $name } (fehlt)
shader-pick-custom = Eigener
shader-blurb-plasma = Treibende Farbe allein aus den Uniforms, kostet also nur ein schlichtes Quad.
shader-blurb-trails = Verwischt sein eigenes letztes Bild und läuft daher im Bildschirmdurchgang.
shader-blurb-sheen = Eine Vignette und ein treibender Glanz, transparentes Overlay für ein Panel, das schon zeichnet.
shader-blurb-shadow = Ein Schlagschatten, den Text und Bedienelemente des Panels werfen, aus der Maskenaufnahme gelesen.
shader-blurb-cover = Das Cover des laufenden Titels, eingepasst über einer Fläche in seiner eigenen Farbe.
shader-blurb-badge = Das Cover als kleine Karte in einer Ecke, mit einem Slot zum Verschieben.
shader-blurb-lamp = Ein Licht, das dem Zeiger folgt und auf Klicks reagiert, transparentes Overlay.
shader-blurb-cube = Ein Drahtgitterwürfel, der in falschem 3D taumelt, als zusätzliches Licht gezeichnet.
shader-blurb-bloom = Treibende Kugeln, die durch einen zweiten Durchgang in halber Größe aufblühen, die Kette im Kleinen.
shader-blurb-tube = Gibt das Panel darunter durch eine gewölbte Röhrenfront wieder, samt Zeilen.
shader-note-empty = Wähle zum Start ein Beispiel oder verweise zyv auf eine .wgsl-Datei mit einer Fragment-Stufe, die fs_user(uv) definiert
shader-note-missing = { $name } ist nicht mehr unter den Shadern dieses Arbeitsbereichs, daher wird nichts gezeichnet. Wähle hier etwas anderes, dann bekommt dieses Panel eine eigene Quelle.
shader-note-shared = Im ganzen Arbeitsbereich geteilt. Eine Bearbeitung ändert jede Fläche, die ihn verwendet.
shader-note-file = { $path }. Deine Speicherungen werden neu geladen, während der Shader zeichnet, und die Quelle wird in Layouts und Paketen gespeichert, damit sie auch auf einem Rechner funktioniert, der die Datei nie hatte.
shader-note-custom = Diese Quelle ist in ihrem Layout oder Paket gespeichert, ohne Datei dahinter. „Als Datei bearbeiten“ schreibt sie wieder hinaus und übernimmt deine Speicherungen.
shader-panel-compile-error = Dieser Shader ließ sich nicht kompilieren:
shader-panel-compile-title = Dieser Shader ließ sich nicht kompilieren
shader-panel-enable = Aktivieren
shader-panel-inspect = Ansehen
shader-panel-note-empty-body = Wähle zum Start ein Beispiel oder eine .wgsl-Datei.
shader-panel-note-empty-title = Kein Shader geladen.
shader-panel-note-missing-body = Wähle einen anderen Shader oder gib diesem Panel eine eigene Quelle.
shader-panel-note-missing-title = { $name } ist nicht unter den Shadern dieses Arbeitsbereichs.
shader-panel-note-off-body = Sieh dir seine Quelle an und aktiviere ihn dann, um ihn laufen zu lassen.
shader-panel-note-off-title = Dieser Shader ist aus.
shader-panel-note-pending-body = Er stammt aus einem Layout, Paket oder einer Datei, die auf diesem Rechner nicht freigegeben ist. Sieh dir seine Quelle an, bevor du ihn aktivierst.
shader-panel-note-pending-title = Dieser Shader wurde noch nicht gelesen.
shader-pending-origin-file = Aus { $path }
shader-pending-origin-inline = Im Layout gespeichert
shader-pending-more-lines =
    { $count ->
        [one] … und { $count } weitere Zeile
       *[other] … und { $count } weitere Zeilen
    }
    .description = Erscheint, wenn die Quelle länger ist als die angezeigten Zeilen
shader-eject-name-taken = Von { $name } gibt es schon { $count } nummerierte Kopien unter den Shadern dieses Arbeitsbereichs
shader-eject-not-in-pool = { $name } ist nicht unter den Shadern dieses Arbeitsbereichs
shader-eject-failed = Auslagern: { $error }
shader-panel-pick = Shader wählen
shader-panel-run-shader = Shader ausführen
    .description = Aus behält Quelle, Lesezeichen und Bindungen bei und zeichnet nichts
shader-panel-section-routes = Verknüpfungen
shader-edit-here = Bearbeiten
shader-editor-window-title = zyv - Shader-Editor
shader-editor-target-screen = Overlay-Shader
shader-editor-target-backdrop = Hintergrund-Shader
shader-editor-origin-pool = Ein Shader des Arbeitsbereichs: Anwenden erreicht jede Fläche, die ihn verwendet
shader-editor-origin-pool-file = Ein Shader des Arbeitsbereichs, mit Arbeitskopie unter { $path }
shader-editor-origin-file = { $path } wird bearbeitet
shader-editor-origin-inline = Im Layout gespeichert, ohne Datei dahinter
shader-editor-apply = Anwenden
shader-editor-revert = Zurücksetzen
shader-editor-close = Schließen
shader-editor-hint-press = Drücke
shader-editor-hint-apply = zum Anwenden
shader-editor-status-unchecked = Noch nicht geprüft
shader-editor-status-ok = Kompiliert
shader-editor-status-error = Kompiliert nicht
shader-editor-section-uniforms = Uniforms
shader-editor-section-textures = Texturen
shader-editor-section-slots = Slots
shader-editor-section-signals = Signale
shader-editor-slot-unnamed = Slot { $n }
shader-editor-signals-empty = Noch keine Signale
shader-editor-uniform-time = Sekunden, die der Shader gelaufen ist; steht still, solange das Audiosignal steht
shader-editor-uniform-delta = Sekunden seit dem letzten Bild
shader-editor-uniform-resolution = Die Fläche in Gerätepixeln
shader-editor-uniform-mouse = xy der Zeiger in Gerätepixeln, z und w die Tasten
shader-editor-uniform-meta-0 = x Lautstärke, y Position im Titel, z läuft, w Titellänge in Sekunden
shader-editor-uniform-meta-1 = x Seitenhelligkeit, y helles Theme, z Zeiger vorhanden, w Inhaltsform
shader-editor-texture-screen = Was in diesem Bild unter der Fläche liegt
shader-editor-texture-prev = Das eigene letzte Bild dieser Fläche, für Spuren
shader-confirm-hint-after = schaltet den Shader von überall um.
shader-confirm-hint-before = Ein Shader kann Fenster schwer bedienbar machen. Setze zurück oder schließe dieses Fenster, um zum vorherigen Zustand zurückzukehren.
shader-confirm-keep = Behalten
shader-confirm-question = Diesen Bildschirm-Shader behalten?
shader-confirm-revert = Zurücksetzen
shader-confirm-window-title = zyv - Overlay-Shader
shader-from-file = Aus Datei …

## side- (Seite)

side-left = Links
side-right = Rechts

## signal- (Signale)

signal-source = Quelle
    .description = Dem folgt das Signal: Band verfolgt einen Frequenzbereich, Pegel die ganze Mischung, Einsatz pulsiert bei jedem Schlag im Bereich, Auslöser gibt einen Puls, wenn der Bereich seine Schwelle erreicht, Summe zählt ein anderes Signal über die Zeit zusammen
signal-kind-band = Band
signal-kind-level = Pegel
signal-kind-onset = Einsatz
signal-kind-trigger = Auslöser
signal-kind-total = Summe
signal-response = Ansprechen
    .description = Wie schnell das Signal der Musik folgt
signal-response-pulse = Wie lange jeder Impuls nachklingt, bevor er verebbt
signal-response-drift = 0 springt mit der Musik, 100 treibt ihr hinterher
signal-threshold = Schwelle
    .description = Der Pegel, den das Signal überschreiten muss
signal-threshold-trigger = Der Pegel, den der Bereich erreichen muss, um den Impuls auszulösen; er löst erst wieder aus, wenn der Pegel unter die Marke auf der Anzeige oben fällt
signal-threshold-gate = Darunter gilt das Signal als nichts, und darüber steigt die Ausgabe wieder von null an, sodass leise Stellen den Regler nicht bewegen. Die Marke auf der Anzeige oben zeigt, wo sie liegt
signal-low-bound = Untere Grenze
    .description = Das untere Ende des Frequenzbereichs, dem das Signal folgt
signal-high-bound = Obere Grenze
signal-adds-up = Summiert
    .description = Welches Signal hier aufsummiert wird; es steigt, solange jenes hoch steht, und stockt, solange es leise ist
signal-aggregate-nothing = Nichts zum Folgen
signal-aggregate-pick = Signal wählen
signal-aggregate-alone = Im Pool gibt es kein anderes Signal zum Aufsummieren, daher bleibt dies bei null. Füge eines hinzu, dann erscheint es in der Liste.
signal-aggregate-unpicked = Nichts gewählt, daher bleibt diese Summe bei null. Wähle oben ein Signal.
signal-rate = Rate
    .description = Umläufe pro Sekunde bei vollem Eingang; es springt von 1 zurück auf 0 und steigt weiter, was ein Shader als Phase liest
signal-reset-on-track = Bei Titelwechsel zurücksetzen
    .description = Bei einem neuen Song auf null zurückfallen, damit eine Phase nicht bei der Summe des letzten beginnt
signal-flush = Leeren
    .description = Jetzt auf null zurückschicken. Es läuft über einen Moment aus statt zu springen, damit nichts, was ihm folgt, ruckt
signal-routes-in-panel =
    { $count ->
            [one] { $count } Verknüpfung in diesem Panel
           *[other] { $count } Verknüpfungen in diesem Panel
        }
signal-name-placeholder = Name des Signals
signal-add = Signal hinzufügen

## signals- (Signalfenster)

signals-about-toggle = Über Signale
signals-blurb-marked = Panels, die in den Menüs so markiert sind, lassen die meisten ihrer Parameter binden: Klicke in den Panel-Einstellungen mit rechts auf einen Parameter und wähle ein Signal, oder füge von dort ein neues hinzu.
signals-blurb-shared = Was hier eingestellt wird, ist geteilt: Eine Änderung gilt für jeden Parameter, der mit diesem Signal verknüpft ist, in jedem Panel und Fenster.
signals-blurb-total = Eine Summe ist die vierte Art: Sie zählt ein anderes Signal über die Zeit auf und springt bei 1 zurück, steigt also, solange die Musik laut ist, und stockt, solange sie es nicht ist. Nimm sie, wenn ein Shader eine Phase braucht, die sich mit dem Song statt mit der Uhr bewegt.
signals-blurb-what = Ein Signal macht aus dem, was läuft, eine Zahl zwischen 0 und 1: die Energie in einem Frequenzband, den Pegel der ganzen Mischung oder einen Impuls bei jedem Schlag in einem Band. „Ansprechen“ bestimmt, wie schnell es folgt, „Schwelle“ bringt es unter einem gewählten Pegel zum Schweigen.
signals-no-library = Es ist kein Mediathek-Fenster offen, daher zeigen diese kein Audio. Änderungen werden trotzdem gespeichert.
signals-window-title = zyv - Signale
signals-empty = Noch keine Signale. Füge eines hinzu oder klicke mit rechts auf einen bindbaren Regler.

## slide- (Folien)

slide-add = Folie hinzufügen
slide-next = Nächste Folie
slide-previous = Vorherige Folie
slide-title = Folie

## smart- (Intelligente Playlists)

smart-playlist-descending = Absteigend
smart-playlist-edit-title = Intelligente Playlist bearbeiten
smart-playlist-limit-label = Grenze
smart-playlist-limit-placeholder = Keine Grenze
smart-playlist-match-count =
    { $count ->
        [one] { $count } Titel passt
       *[other] { $count } Titel passen
    }
smart-playlist-matched-tracks = Passende Titel
smart-playlist-new-title = Neue intelligente Playlist
smart-playlist-no-matches = Keine Titel passen
smart-playlist-query-label = Abfrage
smart-playlist-sort-default = Standardreihenfolge
smart-playlist-sort-added = Hinzugefügt
smart-playlist-sort-label = Sortieren
smart-playlist-unknown-field = „{ $field }:“ ist kein Feld, daher trifft der Begriff als einfacher Text
smart-playlist-window-title = zyv - { $verb }
smart-playlist-name-placeholder = Name der Playlist
smart-playlist-name-to-save = Gib der Playlist einen Namen, um sie zu speichern

## source- (Externe Quellen)

source-track = Titel
    .description = Dem folgen, was läuft, oder dem, was in der Mediathek gewählt ist
source-follow-playing = Laufendem folgen
source-follow-selection = Auswahl folgen
source-playing = Läuft
source-selected = Gewählt
source-browser-title = Externe Quellen
source-browser-search = Suche
source-browser-home = Start
source-browser-show-home = Startseite zeigen
    .description = Listet die Startseite der Quelle unter ihren Sammlungen und anderen Orten, damit sie sich ohne Klick öffnet. Aus ist sie ein weiterer Ort in der Liste.
source-browser-results = Ergebnisse für { $query }
source-browser-empty = Hier ist nichts
source-browser-pick = Quelle wählen
source-browser-no-sources = Es läuft keine Plugin-Quelle.
source-browser-failed = { $source } konnte nicht antworten
source-browser-plugins-off = Plugins sind ausgeschaltet
source-browser-switched-off = { $source } ist ausgeschaltet
source-browser-changed = { $source } hat sich auf der Festplatte geändert. Schalte es wieder ein, um die Änderung freizugeben
source-browser-missing = { $source } ist aus dem Plugin-Ordner verschwunden
source-browser-cant-load = { $source } lässt sich nicht laden. Die Seite „Plugins“ nennt den Grund
source-browser-stopped = { $source } wurde nach wiederholten Abstürzen gestoppt. Schalte es aus und wieder ein
source-browser-open-plugins = Plugins öffnen
source-browser-open-link = Link öffnen
source-browser-jump-to-playing = Zum laufenden Titel
source-browser-go-to = Gehe zu
source-browser-go-to-album = Album
source-browser-go-to-artist = Künstler
source-browser-similar-failed = Nichts Ähnliches zu { $title } ließ sich abspielen
source-browser-now-playing = Läuft gerade
    .description = Der gerade laufende Titel
source-browser-up-next = Als Nächstes
    .description = Die Titel, die als Nächstes spielen
source-browser-sorted-first =
    { $count ->
            [one] Die erste { $count } Zeile sortiert
           *[other] Die ersten { $count } Zeilen sortiert
        }
source-browser-node-empty = Hier sind keine Titel gelistet
source-browser-pick-failed = Diese Titel ließen sich nicht zum Abspielen vorbereiten
source-browser-add-to-library = Zur Mediathek hinzufügen
source-browser-remove-from-library = Aus der Mediathek entfernen
    .description = Die gewählten Titel aus der Mediathek nehmen
source-browser-save-failed = Diese Titel ließen sich nicht zur Mediathek hinzufügen
source-browser-unsave-failed = Diese Titel ließen sich nicht aus der Mediathek nehmen
source-browser-sync-failed = { $title } ließ sich nicht synchronisieren
source-browser-sync = In der Mediathek behalten. Seine Titel kommen in deine Mediathek und halten Schritt, wenn es sich ändert
source-browser-synced = In der Mediathek behalten. Klicken, um es nicht mehr zu behalten
source-browser-library = Mediathek
source-browser-library-kept = Behaltene Sammlungen
    .description = Sammlungen, die als Ganzes in der Mediathek behalten werden
source-browser-library-added = Einzeln hinzugefügt
    .description = Titel, die einzeln zur Mediathek hinzugefügt wurden
source-browser-library-empty = Noch nichts von { $source } ist in der Mediathek. Behalte eine Sammlung oder füge Titel hinzu, um sie hier zu sehen
source-browser-track-save = Zur Mediathek hinzufügen
    .description = Diesen Titel zur Mediathek hinzufügen
source-browser-track-saved = In der Mediathek. Klicken, um ihn herauszunehmen
source-browser-track-kept = In der Mediathek als Teil einer behaltenen Sammlung
source-browser-members =
    { $count ->
        [one] { $count } Titel
       *[other] { $count } Titel
    }
source-browser-play = Abspielen
    .description = Den gewählten Titel abspielen
source-browser-play-count = { $count } Titel abspielen

## span- (Zeitspannen)

span-seconds =
    { $count ->
            [one] { $count } Sekunde
           *[other] { $count } Sekunden
        }
span-minutes =
    { $count ->
            [one] { $count } Minute
           *[other] { $count } Minuten
        }
span-hours =
    { $count ->
            [one] { $count } Stunde
           *[other] { $count } Stunden
        }
span-days =
    { $count ->
            [one] { $count } Tag
           *[other] { $count } Tage
        }
span-weeks =
    { $count ->
            [one] { $count } Woche
           *[other] { $count } Wochen
        }
span-years =
    { $count ->
            [one] { $count } Jahr
           *[other] { $count } Jahre
        }
span-pair = { $first }, { $second }

## spectrogram- (Spektrogramm)

spectrogram-ceiling = Obergrenze
    .description = Pegel, der die lauteste Farbe der Skala erhält
spectrogram-colormap = Farbskala
    .description = Farben, die das Bild von leise bis laut verwendet
spectrogram-colormap-cover = Cover
spectrogram-colormap-grayscale = Graustufen
spectrogram-colormap-ice = Eis
spectrogram-colormap-magma = Magma
spectrogram-colormap-theme = Theme
spectrogram-colormap-viridis = Viridis
spectrogram-direction = Richtung
    .description = Rand, an dem neue Spalten hereinkommen
spectrogram-fft-size = FFT-Größe
    .description = Analysegröße; größer ergibt feinere Frequenzauflösung
spectrogram-floor = Untergrenze
    .description = Pegel, der die leiseste Farbe der Skala erhält
spectrogram-grid = Raster
    .description = Gitterlinien an den beschrifteten Frequenzen zeichnen
spectrogram-high-bound = Obere Grenze
    .description = Höchste Frequenz, die das Bild zeigt
spectrogram-history = Verlauf
    .description = Spalten, die bleiben, bevor die älteste hinausläuft
spectrogram-hold-on-pause = Bei Pause halten
    .description = Das Bild bei Pause stillstehen lassen
spectrogram-labels = Beschriftung
    .description = Frequenzzahlen entlang der Achse zeigen, wo Platz ist
spectrogram-log-scale = Logarithmische Skala
    .description = Jeder Oktave gleich viel Raum geben statt gleichmäßig in Hz
spectrogram-low-bound = Untere Grenze
    .description = Tiefste Frequenz, die das Bild zeigt
spectrogram-section-picture = Bild
spectrogram-speed = Geschwindigkeit
    .description = Spalten pro Sekunde, mit denen das Bild läuft
spectrogram-preset-lab = Labor
spectrogram-preset-waterfall = Wasserfall
spectrogram-preset-ambient = Ambient
spectrogram-preset-low-end = Tiefen

## spectrum- (Spektrum)

spectrum-axis-labels = Achsenbeschriftung
    .description = Den Bereich über das Panel markieren: Oktaven (C1, C2, ...) oder Frequenzen (100, 1k, 10k)
spectrum-bar-gap = Balkenabstand
    .description = Abstand zwischen den Balken; breitere Lücken fassen weniger Balken
spectrum-bar-width = Balkenbreite
    .description = Wie dick jeder Balken gezeichnet wird; dünnere Balken fassen mehr Bänder
spectrum-block-gap = Blockabstand
    .description = Die Fuge zwischen den Zellen eines Stapels
spectrum-block-height = Blockhöhe
    .description = Wie hoch jede Zelle eines Stapels gezeichnet wird
spectrum-cap-gravity = Fallen der Kappen
    .description = Wie stark die Spitzenmarken fallen, sobald das Band nachlässt
spectrum-fft-size = FFT-Größe
    .description = Analysefenster; kurz reagiert schnell, lang löst feiner auf
spectrum-gradient-base-color = Grundfarbe
    .description = Das leise Ende des eigenen Verlaufs
spectrum-gradient-cover = Cover
spectrum-gradient-curve = Kurve
    .description = Wie laut ein Pegel werden muss, bis er die Spitzenfarbe annimmt. 1 mischt gleichmäßig, höher spart sie für die Spitzen auf
spectrum-gradient-mode = Verlauf
    .description = Die Bänder nach Lautheit färben: der Verlauf des Designs, die Farben des Covers bei Song-Farben oder ein eigenes Paar
spectrum-gradient-theme = Theme
spectrum-gradient-tip-color = Spitzenfarbe
    .description = Das laute Ende des eigenen Verlaufs
spectrum-high-bound-description = Höchste Frequenz, die die Balken analysieren
spectrum-high-fft-size = FFT-Größe oben
    .description = Analysefenster für die Bänder über der Trennung
spectrum-hold-on-pause = Bei Pause halten
    .description = Die Balken bei Pause anhalten, statt sie in die Stille fallen zu lassen
spectrum-labels-frequency = Frequenz
spectrum-labels-pitch = Tonhöhe
spectrum-low-bound-description = Tiefste Frequenz, die die Balken analysieren
spectrum-orientation = Ausrichtung
    .description = Der Rand, von dem aus die Bänder wachsen
spectrum-outline-bars = Balken umranden
    .description = Jeden Balken als hohle Kontur statt als gefüllten Verlauf zeichnen
spectrum-outline-width = Randbreite
    .description = Strichstärke der hohlen Balken
spectrum-peak-caps = Spitzenkappen
    .description = Eine Marke an der jüngsten Spitze jedes Bands halten
spectrum-section-bands = Bänder
spectrum-split-at = Teilen bei
    .description = Wo die Zonen sich treffen, auf den nächsten Balken eingerastet
spectrum-split-zones = Zonen teilen
    .description = Unter und über einer Trennfrequenz mit verschiedenen Fenstergrößen analysieren
spectrum-style = Stil
    .description = Klassische Balken, LED-artige Blöcke oder eine durchgehende Linie
spectrum-style-bars = Balken
spectrum-style-blocks = Blöcke
spectrum-style-line = Linie
spectrum-symmetry = Symmetrie
    .description = Das Spektrum um die Mitte falten; vorwärts legt die Tiefen an die Ränder, rückwärts lässt sie sich in der Mitte treffen
spectrum-symmetry-forward = Vorwärts
spectrum-symmetry-reverse = Rückwärts
spectrum-preset-retro = Retro
spectrum-preset-smooth = Weich
spectrum-preset-ambient = Ambient
spectrum-preset-analyzer = Analysator

## stations- (Radiosender)

stations-title = Sender
stations-play = Abspielen
    .description = Den gewählten Sender abspielen
stations-play-count = { $count } Sender abspielen
stations-remove = Entfernen
stations-remove-count = { $count } Sender entfernen
stations-find = Sender finden …
    .description = Das Senderverzeichnis öffnen, um nach Sendern zu suchen
stations-manage = Sender verwalten …
stations-import = Sender importieren …
stations-import-empty = Diese Datei enthält keine Stream-URLs
stations-not-a-stream = Diese Adresse spielt nicht als Stream
stations-checking = Stream wird geprüft …
stations-is-hls = Diese Adresse ist ein HLS-Stream, den Sender nicht unterstützen
stations-is-a-playlist = Diese Adresse ist eine Playlist; importiere sie stattdessen aus der Senderliste
stations-not-audio = Diese URL antwortet mit { $kind }, nicht mit Audio
stations-added-unchecked = Ohne Prüfung hinzugefügt: Der Stream hat nicht geantwortet ({ $reason })
stations-empty-title = Noch keine Sender
stations-empty = Finde einen im Verzeichnis oder führe deine eigene Liste in den Einstellungen.
stations-on-air = Auf Sendung
stations-unreachable = Nicht erreichbar: { $reason }
stations-clocks = Zeit bei diesem Song und bei diesem Sender
stations-homepage = Website öffnen

## stats- (Statistik)

stats-bars-daily = Tagesbalken, klicke einen an, um ihn zu öffnen
stats-bars-days = Balken über { $days } Tage, klicke einen an, um sie zu öffnen
stats-bars-hourly = Stundenbalken, die nächste Ansicht
stats-bars-hours = Balken über { $hours } Stunden, klicke einen an, um seinen Tag zu öffnen
stats-bars-weekly = Wochenbalken, klicke einen an, um ihn zu öffnen
stats-bucket-listens =
    { $count ->
        [one] { $count } Wiedergabe, { $ago } ({ $date })
       *[other] { $count } Wiedergaben, { $ago } ({ $date })
    }
stats-chart-end-day = Mitternacht
stats-chart-start-all = Erste Wiedergabe
stats-chart-start-month = Vor 30 Tagen
stats-chart-start-week = Vor 7 Tagen
stats-chart-start-year = Vor einem Jahr
stats-click-opens = Klick öffnet die Statistik
stats-click-section = Klick
stats-count-menu = Zählung
    .description = Über welches zurückliegende Zeitfenster die Zahl die Wiedergaben zählt; die Liste beim Überfahren zeigt immer alle
stats-empty-all = Noch keine Wiedergaben
stats-empty-range = Keine Wiedergaben in diesem Zeitraum
stats-empty-repeats = Kein Song lief in diesem Zeitraum mehr als einmal
stats-library-held = { $tracks } Titel, { $size } im Arbeitsspeicher
stats-now = Jetzt
stats-open = Statistik öffnen
stats-open-on-click = Statistik per Klick öffnen
    .description = Ein Klick auf das Widget öffnet das Statistikfenster mit der ganzen Wiedergabehistorie
stats-play-these-tracks = Diese Titel abspielen
stats-play-this-track = Diesen Titel abspielen
stats-plays-count =
    { $count ->
            [one] { $count } Wiedergabe
           *[other] { $count } Wiedergaben
        }
stats-range-all = Gesamte Zeit
stats-range-all-short = Alle
stats-range-day-short = Tag
stats-range-label = Zeitraum
stats-range-month = Dieser Monat
stats-range-month-short = Monat
stats-range-span = { $from } bis { $to }
stats-range-today = Heute
stats-range-week = Diese Woche
stats-range-week-short = Woche
stats-range-year = Dieses Jahr
stats-range-year-short = Jahr
stats-readout-section = Anzeige
stats-section-listens = Wiedergaben
stats-section-listens-over-time = Wiedergaben im Zeitverlauf
stats-section-recent-listens = Letzte Wiedergaben
stats-section-top-albums = Top-Alben
stats-section-top-artists = Top-Künstler
stats-section-top-genres = Top-Genres
stats-section-top-tracks = Top-Titel
stats-show-change = Veränderung zeigen
    .description = Einen Chip hinzufügen, der zeigt, wie das Zeitfenster im Vergleich zum vorherigen steht, nach oben oder unten; „Gesamte Zeit“ hat nichts davor
stats-show-number = Zahl zeigen
    .description = Die Zahl neben dem Symbol zeigen; aus bleibt nur das Symbol, die Zahlen erscheinen beim Überfahren
stats-title = Statistik-Widget
stats-tooltip-listens = Wiedergaben
stats-unknown-row = Nicht in deiner Mediathek; spiel es über das Verlaufs-Panel ab
stats-window-title = zyv - Statistik

## status- (Statusleiste)

status-item-count = Anzahl
status-item-time = Dauer
status-item-albums = Alben
status-item-artists = Künstler
status-item-plays = Wiedergaben
status-count-albums =
    { $count ->
        [one] { $count } Album
       *[other] { $count } Alben
    }
status-count-artists =
    { $count ->
        [one] { $count } Künstler
       *[other] { $count } Künstler
    }
status-count-plays =
    { $count ->
        [one] { $count } Wiedergabe
       *[other] { $count } Wiedergaben
    }
status-count-selected = { $count } gewählt
status-count-tracks =
    { $count ->
        [one] { $count } Titel
       *[other] { $count } Titel
    }
status-readouts = Anzeigen
status-scope-selection = Auswahl
status-title = Status

## tag- (Genres taggen)

tag-genres-empty = Jeder Titel hat ein Genre. Spiel etwas ab, um es neu zu taggen.
tag-genres-heading = Genres taggen
tag-genres-input-placeholder = Genre eingeben
tag-genres-keys-hint = 1–8 wählt eine Zeile, Umschalt+1–8 fügt sie ins Feld, Strg+1–8 wählt sie für das ganze Album, Enter wendet das Eingegebene an, L sucht auf Last.fm, S überspringt, Strg+Z macht rückgängig
tag-genres-library-loading = Die Mediathek wird noch geladen; versuch es gleich noch einmal.
tag-genres-no-file = Die Mediathek hat für diesen Titel keine Datei.
tag-genres-no-suggestions = Nichts vorzuschlagen; gib ein Genre ein.
tag-genres-progress = { $at } von { $total } ohne Genre
tag-genres-skip = Überspringen
tag-genres-thinking = Die Nachbarschaft wird gelesen …
tag-genres-undo = Rückgängig
tag-genres-unwritable = Dieser Titel liegt in einem geteilten Cue-Image, daher lässt sich sein Genre nicht schreiben. Überspring ihn.
tag-genres-window-title = zyv - Genres taggen
tag-genres-looking-up = Last.fm wird gefragt …
tag-genres-lookup = Auf Last.fm nachschlagen
tag-genres-auto-lookup = Automatisch
tag-genres-lookup-found = Last.fm taggt { $artist } als: { $tags }
tag-genres-lookup-none = Last.fm hat keine Tags für { $artist }.
tag-genres-lookup-off = Online-Abfragen zu Künstlern sind in den Einstellungen ausgeschaltet.
tag-genres-why-acoustic =
    { $count ->
        [one] { $count } ähnlich klingender Titel
       *[other] { $count } ähnlich klingende Titel
    }
tag-genres-why-album = { $count } Titel auf diesem Album
tag-genres-why-artist = { $count } Titel dieses Künstlers
tag-genres-why-lookup = Last.fm
tag-genres-album-too = Das ganze Album des Titels taggen, samt { $count } weiteren
tag-genres-apply = Anwenden
tag-genres-begin = Warteschlange beginnen
tag-genres-col-genre = Genre
tag-genres-col-match = Treffer
tag-genres-col-why = Warum
tag-genres-current-genre = Genre: { $genre }
tag-genres-idle = Es läuft nichts. Beginne die Warteschlange, um die Titel ohne Genre abzuarbeiten, oder spiel etwas ab, um es neu zu taggen.
tag-genres-no-genre = Noch kein Genre
tag-genres-stop = Warteschlange stoppen
tag-genres-untagged-count =
    { $count ->
        [one] { $count } Titel ohne Genre
       *[other] { $count } Titel ohne Genre
    }
tag-genres-write-error = { $name }: { $error }
tag-genres-writing = { $done } von { $total } werden geschrieben …

## tags- (Tag-Editor)

tags-editor-add-tag = Hinzufügen
tags-editor-clear-all = alle leeren
tags-editor-form-view = Formular
tags-editor-format-unsupported-all = Tags dieses Formats können noch nicht gelesen oder geschrieben werden.
tags-editor-format-unsupported-some = Einige dieser Dateien haben ein Format, dessen Tags noch nicht gelesen oder geschrieben werden können.
tags-editor-failure-then-notice = { $failure } · { $notice }
tags-editor-unsupported-more = und { $count } weitere
tags-editor-guess-button = Erraten
tags-editor-guess-folded = { $status }, { $count } weitere nicht gezeigt
tags-editor-guess-help = / trifft den Ordner darüber, %skip% verwirft
tags-editor-guess-match-count = { $hits } von { $total } passen
tags-editor-guess-no-match = kein Treffer
tags-editor-guess-pattern-label = Muster
tags-editor-loading = Tags werden geladen …
tags-editor-look-up = Nachschlagen
tags-editor-multiple-values = Mehrere Werte
    .description = Erscheint in einem Feld, dessen Wert sich zwischen den gewählten Dateien unterscheidet
tags-editor-clear-on-save = Beim Speichern leeren
tags-editor-additional-tags = Weitere Tags ({ $count })
tags-editor-remove = entfernen
tags-editor-replace = ersetzen
tags-editor-replace-apply = Anwenden
tags-editor-replace-find = Suchen
tags-editor-replace-help = Jeder Treffer wird umgeschrieben. Mit Regex fügt $1 die erste Gruppe ein. Ergebnisse werden an den Rändern gekürzt.
tags-editor-replace-ignore-case = Groß-/Kleinschreibung ignorieren
tags-editor-replace-match-count = { $hits } von { $total } ändern sich
tags-editor-replace-regex = Regex
tags-editor-replace-with = Ersetzen
    .description = Der Text, der an die Stelle jedes Treffers tritt
tags-editor-reveal = Zeigen
tags-editor-save-errors = { $count } Dateien fehlgeschlagen; { $error }
tags-editor-saving-progress = Wird gespeichert { $done }/{ $total } …
tags-editor-sort-names = Sortiernamen
    .description = Auch die Felder für Sortiernamen zeigen
tags-editor-table-view = Tabelle
tags-editor-tag-columns = Weitere Tags
tags-editor-tag-field-conflict = das Feld { $field } schreibt diesen Tag
tags-editor-tag-key-placeholder = Tag-Name
tags-editor-tag-value-placeholder = Tag-Wert
tags-editor-tags-section = Tags
tags-editor-unknown-partial = { $count } von { $total }
tags-editor-unread-count = Tags von { $failed } der { $total } Dateien konnten nicht gelesen werden
tags-editor-will-clear = wird geleert
tags-editor-will-remove = wird entfernt
tags-editor-window-title = zyv - Tag-Editor
tags-write-error-copy = Die Datei ließ sich zum Schreiben nicht kopieren ({ $reason })
tags-write-error-open = Die Kopie ließ sich zum Schreiben nicht öffnen ({ $reason })
tags-write-error-write = Die Tags ließen sich nicht schreiben ({ $reason })
tags-write-error-read = Die Datei ließ sich nicht lesen ({ $reason })
tags-read-error-not-valid = keine gültige { $format }-Datei
tags-read-error-no-frames = keine MPEG-Audioframes gefunden
tags-write-error-sync = Die geschriebene Kopie ließ sich nicht auf die Platte bringen ({ $reason })
tags-write-error-replace = Die geschriebene Kopie ließ sich nicht an die Stelle der Datei setzen ({ $reason })
tags-write-error-audio-changed = Der Ton hätte sich verändert, daher blieb die Datei, wie sie war
tags-write-error-verify = Die zurückgelesenen Tags weichen von den geschriebenen ab, daher blieb die Datei, wie sie war
tags-write-error-other = Die Tags ließen sich nicht schreiben ({ $reason })
tags-write-error-unsupported = Tags von { $format }-Dateien lassen sich noch nicht schreiben
tags-write-error-fragmented = In ein fragmentiertes MP4 mit absoluten Offsets lassen sich keine Tags schreiben
tags-guess-empty-segment = Das Muster ergibt einen leeren Ordner- oder Dateinamen
tags-guess-no-placeholders = keine Platzhalter
tags-guess-placeholders = Platzhalter
tags-guess-skip-renders-nothing = %skip% hat nichts auszugeben
tags-guess-unclosed = nicht geschlossenes %
tags-guess-unknown-placeholder = unbekannter Platzhalter %{ $name }%
tags-matcher-blocked-arm = Aktiviere ein Feld zum Anwenden
tags-matcher-blocked-no-match = Kein Treffer zum Anwenden
tags-matcher-blocked-pick = Wähle einen Treffer
tags-matcher-blocked-writing = Tags werden geschrieben …
tags-matcher-identify = Am Klang erkennen
tags-matcher-identify-no-duration = Keine Titellänge zum Erkennen
tags-matcher-apply = Apply
tags-matcher-match-count = { $count } Treffer
tags-matcher-no-matches = Keine Treffer gefunden
tags-matcher-pick-match = Wähle einen Treffer
tags-matcher-search-failed = Suche fehlgeschlagen: { $error }
tags-matcher-searching = Suche läuft …
tags-matcher-tagging = { $track } wird getaggt
tags-matcher-window-title = zyv - Metadaten finden
tags-rename-blocked-cue = Cue-Titel, keine eigene Datei
tags-rename-blocked-duplicate = zwei Titel ergeben diesen Namen
tags-rename-blocked-occupied = dort liegt schon eine Datei
tags-rename-blocked-outside-roots = außerhalb jedes Mediathek-Stamms
tags-rename-blocked-unresolved = noch nicht im Katalog
tags-rename-left-at = { $error }; die Datei liegt jetzt unter { $path }
tags-rename-move-error = { $name }: { $error }
tags-rename-move-errors = { $count } Dateien fehlgeschlagen; { $error }
tags-rename-moving = Wird verschoben { $done }/{ $total } …
tags-rename-nothing-to-move = Nichts zu verschieben
tags-rename-pattern-help = / legt einen Ordner ab dem Mediathek-Stamm an, ohne / wird an Ort und Stelle umbenannt, die Endung folgt der Datei
tags-rename-pattern-section = Muster
tags-rename-preview-section = Vorschau
tags-rename-unchanged = unverändert
tags-rename-will-move = { $count } von { $total } werden verschoben
tags-rename-window-title = zyv - Dateien umbenennen
tags-repair-affected-files = Betroffene Dateien
tags-repair-scanning = Scanning...
tags-repair-scanning-count = Scanning { $tested }/{ $found }...
tags-repair-section = Reparatur
tags-repair-check-to-repair = Kreuze eine Datei an, um sie zu reparieren
tags-repair-count =
    { $count ->
            [one] { $count } Datei
           *[other] { $count } Dateien
        }
tags-repair-count-so-far = bisher { $count }
tags-repair-label-scope = Bereich
tags-repair-no-affected = Keine betroffenen Dateien gefunden.
tags-repair-no-folder = Kein Ordner zum Durchsuchen; füge einen zur Mediathek hinzu oder wähle einen.
tags-repair-pick-folder = Ordner wählen …
tags-repair-progress = Wird repariert { $done }/{ $total } …
tags-repair-rescan = Rescan
tags-repair-repair-button =
    { $count ->
        [0] Reparieren
        [one] Reparieren ({ $count })
       *[other] Reparieren ({ $count })
    }
tags-repair-result =
    { $count ->
            [one] { $count } Datei repariert
           *[other] { $count } Dateien repariert
        }
tags-repair-result-failed = { $count } repariert, { $failed } fehlgeschlagen
tags-repair-scan = Scan
tags-repair-scan-first = Zuerst durchsuchen
tags-repair-scan-hint = Durchsuchen, um Dateien mit Tag-Schäden zu finden, die ein Neuschreiben behebt.
tags-repair-select-all = Alle wählen
tags-repair-select-none = Keine wählen
tags-repair-whole-library = Ganze Mediathek
tags-repair-window-title = zyv - Tag-Reparatur

## tasks- (Aufgaben)

tasks-acoustic-all-described =
    { $count ->
            [one] Der eine eingelesene Titel ist von { $label } beschrieben
           *[other] Alle { $count } eingelesenen Titel sind von { $label } beschrieben
        }
tasks-acoustic-off = Die Klangbeschreibung ist in den Einstellungen unter „Mediathek“ ausgeschaltet
tasks-acoustic-partial = { $label } beschreibt { $embedded } von { $total } eingelesenen Titeln
tasks-analyzing = Analyse { $progress }
tasks-bake-writing = Tags werden geschrieben …
tasks-chip-count =
    { $count ->
            [one] { $count } Aufgabe
           *[other] { $count } Aufgaben
        }
tasks-convert-starting = ffmpeg wird gestartet …
tasks-converting = Konvertierung { $progress }
tasks-count-of-total = { $done } von { $total }
tasks-embedding = Einbetten { $progress }
tasks-plugin-job = { $action } { $progress }
tasks-estimate-at = { $estimate } bei { $workers }
tasks-import-failed = Der letzte Import ist fehlgeschlagen: { $error }
tasks-import-reading = Liste der Lieblingstitel wird gelesen …
tasks-import-unmatched = { $count } ohne Treffer in dieser Mediathek
tasks-importing = Import { $progress }
tasks-job-acoustic = Akustische Analyse
tasks-job-convert = Audio konvertieren
tasks-job-loved-import = Last.fm-Lieblingstitel
tasks-job-plays-import = Last.fm-Wiedergabezahlen
tasks-job-replaygain = ReplayGain
tasks-job-scan = Einlesen der Mediathek
tasks-job-tempo = Tempoanalyse
tasks-last-pass-stopped = Der letzte Durchlauf wurde angehalten: { $reason }
tasks-last-run-finished = Letzter Lauf beendet, { $count } erledigt
tasks-last-run-stopped = Letzter Lauf angehalten nach { $count }
tasks-library-busy = Die Mediathek ist beschäftigt
tasks-library-scanning = Die Mediathek wird eingelesen
tasks-measuring = Messung { $progress }
tasks-model-downloading = Ein Modell wird noch heruntergeladen
tasks-no-library-window = Es ist kein Mediathek-Fenster offen, daher lassen sich diese hier nicht starten
tasks-nothing-to-measure = Noch nichts eingelesen, das sich messen ließe
tasks-rg-all-gain =
    { $count ->
            [one] Der eine Titel hat ein Gain zum Abspielen
           *[other] Alle { $count } Titel haben ein Gain zum Abspielen
        }
tasks-rg-partial = { $missing } von { $total } Titeln haben kein Gain
tasks-scan-folder-count =
    { $count ->
        [one] { $count } Ordner
       *[other] { $count } Ordner
    }
tasks-scan-last-scanned = { $folders }, zuletzt eingelesen vor { $ago }
tasks-scan-never-scanned = { $folders }, nie eingelesen
tasks-scan-no-folders = Noch keine Ordner hinzugefügt. Füge einen in den Einstellungen unter „Mediathek“ hinzu
tasks-start-analyze-missing = Fehlende analysieren
tasks-start-measure-missing = Fehlende messen
tasks-start-rescan = Neu einlesen
tasks-stop = Stoppen
tasks-stopping = Wird gestoppt …
tasks-tempo-all =
    { $count ->
        [one] Der eine Titel hat ein Tempo
       *[other] Alle { $count } Titel haben ein Tempo
    }
tasks-tempo-counted =
    { $count ->
        [one] Der eine Titel hat ein Tempo
       *[other] { $count } Titel haben ein Tempo
    }
tasks-tempo-off = Die Tempoermittlung ist in den Einstellungen unter „Mediathek“ ausgeschaltet
tasks-tempo-partial = { $missing } von { $total } Titeln haben kein Tempo
tasks-tempo-refused =
    { $count ->
        [one] Ein Titel hat keinen Beat, den zyv zählen konnte
       *[other] { $count } Titel haben keinen Beat, den zyv zählen konnte
    }
tasks-timing = Tempo { $progress }
tasks-filling = Ergänzen { $progress }
tasks-job-sortnames = Sortiernamen
tasks-sortnames-all =
    { $count ->
        [one] Der eine Künstler hat einen Sortiernamen
       *[other] Alle { $count } Künstler haben einen Sortiernamen
    }
tasks-sortnames-non-latin = , davon { $count } nicht in lateinischer Schrift, { $estimate }
tasks-sortnames-nothing = Noch nichts eingelesen, das sich nachschlagen ließe
tasks-sortnames-partial = { $missing } von { $total } Künstlern haben keinen Sortiernamen
tasks-start-fill-missing = Fehlende ergänzen
tasks-job-romanize = Umschrift
tasks-reading-takes = , das Umschreiben dauert { $estimate }
tasks-romanize-all =
    { $count ->
        [one] Der eine Titel, das Album oder der Künstler hat einen Sortiernamen
       *[other] Alle { $count } Titel, Alben und Künstler haben einen Sortiernamen
    }
tasks-romanize-nothing = Noch nichts eingelesen, das sich umschreiben ließe
tasks-romanize-partial = { $missing } von { $total } Titeln, Alben und Künstlern haben keinen Sortiernamen
tasks-romanizing = Umschrift { $progress }
tasks-romanize-skipped = { $count } wurden mangels japanischem Wörterbuch übersprungen
tasks-romanize-skipping = { $kanji } davon sind Kanji und brauchen das japanische Wörterbuch aus Einstellungen > Mediathek
tasks-start-romanize = Umschreiben
tasks-tip = Aufgaben der Mediathek öffnen
tasks-window-title = zyv - Aufgaben
tasks-working-out-missing = Fehlendes wird ermittelt …
tasks-rest-takes = , der Rest dauert { $estimate }
tasks-measuring-takes = , das Messen dauert { $estimate }
tasks-working-out-takes = , das Ermitteln dauert { $estimate }
tasks-time-left = , noch { $left }
tasks-failed-suffix = ({ $count } fehlgeschlagen)
tasks-file-suffix = – { $file }
tasks-no-beat-suffix = ({ $count } ohne klaren Beat)
tasks-estimate-at-workers = ({ tasks-estimate-at })

## theme- (Theme)

theme-toggle-to-dark = Zum dunklen Theme wechseln
theme-toggle-to-light = Zum hellen Theme wechseln

## tile- (Kacheln)

tile-face-mosaic = Cover-Mosaik
tile-face-tinted = Getöntes Mosaik
tile-face-gradient = Verlaufskarte
tile-face-color = Farbkarte

## toast- (Meldungen)

toast-copied = In die Zwischenablage kopiert

## track- (Titelinfo)

track-plays-count =
    { $count ->
            [one] { $digits } Wiedergabe
           *[other] { $digits } Wiedergaben
        }
track-title-not-savable = Gib dem Titel einen Namen, um ihn zu speichern
track-title-saving = Titel wird gespeichert …
track-title-window-title = zyv - Titel umbenennen
track-info-color-output-chip = Ausgabe-Chip einfärben
    .description = Einen Rückfall auf den gemeinsamen Mixer oder einen umgerechneten Titel in der Farbe des Chips zeigen; aus, zeigt es ein kleines Warnzeichen
track-info-cycle-every = Wechseln alle
    .description = Wie lange jede Zeilengruppe erscheint, bevor die nächste kommt
track-info-cycle-rows = Zeilen wechseln
    .description = Zwischen Zeilen wechseln, statt alle auf einmal zu zeigen
track-info-delay = Verzögerung
    .description = Wie lange eine scrollende Zeile an jedem Ende ruht
track-info-marquee = Laufschrift
    .description = Was eine für das Panel zu lange Zeile tut
track-info-menu-overflow = Überlauf
track-info-next = Nächster: { $line }
track-info-opening = wird geöffnet …
track-info-output-fallback = Das Gerät hat die exklusive Ausgabe abgelehnt, daher läuft die Wiedergabe über den geteilten Mixer. Das Gerät meldete: { $reason }
track-info-output-resample-exclusive = Diese Datei hat { $source } kHz und die Karte hat { $device } kHz genommen, daher wird jedes Sample auf dem Weg hinaus umgerechnet. Das Gerät wollte nicht mit der eigenen Rate der Datei laufen.
track-info-output-resample-mixer = Diese Datei hat { $source } kHz und der Mixer läuft mit { $device } kHz, daher wird jedes Sample auf dem Weg hinaus umgerechnet. Der exklusive Modus würde der Karte stattdessen die eigene Rate der Datei geben.
track-info-output-resample-exclusive-stream = Dieser Stream hat { $source } kHz und die Karte hat { $device } kHz genommen, daher wird jedes Sample auf dem Weg hinaus umgerechnet. Das Gerät wollte nicht mit der eigenen Rate des Streams laufen.
track-info-output-resample-mixer-stream = Dieser Stream hat { $source } kHz und der Mixer läuft mit { $device } kHz, daher wird jedes Sample auf dem Weg hinaus umgerechnet. Der exklusive Modus würde der Karte stattdessen die eigene Rate des Streams geben.
track-info-overflow-loop = Schleife
track-info-overflow-scroll = Scrollen
track-info-overflow-truncate = Abschneiden
track-info-queued-count = { $count } eingereiht
track-info-row-size = Größe Zeile { $number }
    .description = Wie groß der Text dieser Zeile ist
track-info-speed = Geschwindigkeit
    .description = Wie schnell eine lange Zeile wandert
track-info-text-size = Textgröße
    .description = Wie groß der Text ist
track-info-preset-ticker = Ticker
track-info-preset-stacked = Gestapelt
track-info-preset-technical = Technisch
track-info-preset-rotating = Wechselnd

## tracking- (Mitführen)

tracking-title = Mitführen
tracking-follow = Laufendem folgen
    .description = Den laufenden Titel bei jedem Wechsel aufdecken und dorthin scrollen
tracking-resume = Im Leerlauf zurückkehren
    .description = Nach dem Stöbern zum laufenden Titel zurückscrollen
tracking-smooth = Weiches Scrollen
    .description = Zum Titel gleiten statt springen

## transport- (Wiedergabesteuerung)

transport-favourite-add = Zu Favoriten hinzufügen
transport-favourite-half-here = Hier Favorit, nicht auf dem Dienst des Plugins. Klicken, um ihn dort hinzuzufügen
transport-favourite-half-there = Favorit auf dem Dienst des Plugins, nicht hier. Klicken, um ihn hier hinzuzufügen
transport-favourite-nothing = Nichts als Favorit zu markieren
transport-favourite-remove = Aus Favoriten entfernen
transport-live = LIVE
transport-live-opening = Verbindung zum Sender wird hergestellt
transport-opening-track = Titel wird geöffnet
transport-live-reconnecting = Der Stream ist abgebrochen; neue Verbindung wird aufgebaut
transport-live-dropped = Der Stream ist weg
transport-live-jump = Zu live springen
transport-pieces = Elemente
    .description = Entlang einer Zeile ziehen zum Umordnen, zwischen Zeilen zum Verschieben; x und Plus eines Chips blenden aus und ein

## tray- (Infobereich)

tray-open = Öffnen
tray-pause = Pause
tray-play = Abspielen
tray-quit = Beenden

## unit- (Einheiten)

unit-percent = { $value } %

## updater- (Updates)

updater-already-latest = Das ist schon die neueste Version
updater-checksum-mismatch = die Prüfsumme des Downloads ist { $digest }, nicht { $expected }, wie die Veröffentlichung angibt
updater-checksum-missing-entry = { $sums } hat keinen Eintrag für { $name }
updater-no-asset = Die Veröffentlichung hat keinen Download namens { $name }
updater-no-checksums = Die Veröffentlichung hat keine { $sums }
updater-no-release-build = Dieser Build aktualisiert sich nicht selbst; hol neue Versionen dort, wo du diese bekommen hast
updater-overran = Der Download war länger, als die Veröffentlichung angegeben hat
updater-short = Der Download brach nach { $done } von { $bytes } Bytes ab
updater-size-mismatch = Der Server kündigte { $claimed } Bytes an, die Veröffentlichung hat aber { $bytes } Bytes

## valign- (Vertikale Ausrichtung)

valign-row = Vertikale Ausrichtung
    .description = Wohin der Inhalt rückt, wenn das Panel mehr Höhe hat als nötig
valign-top = Oben
    .description = Den Inhalt oben platzieren
valign-middle = Mitte
valign-bottom = Unten

## viz- (Visualisierungen)

viz-section-analysis = Analyse
viz-section-color = Farbe
viz-section-peaks = Spitzen
viz-section-playback = Wiedergabe
viz-section-scale = Skala
viz-section-signal = Signal

## volume- (Lautstärke)

volume-item-icon = Symbol
volume-item-slider = Schieberegler
volume-item-percent = Prozent
    .description = Die Lautstärke als Zahl
volume-pieces = Elemente
    .description = Zum Umordnen entlang der Leiste ziehen; zum Aus- und Einblenden zwischen die Zeilen ziehen oder x und Plus eines Chips nutzen. Ist die Prozentanzeige ausgeblendet, zeigt sie der Tooltip des Lautsprechers
volume-readout = Anzeige
    .description = Den Pegel als Prozent oder als angewandte Verstärkung in Dezibel zeigen
volume-readout-decibels = Dezibel
volume-readout-percent = Prozent
volume-stretch = Strecken
    .description = Den Regler das Panel füllen lassen, statt seine Breite zu begrenzen
volume-tip-mute = Stumm
volume-tip-mute-level = Stumm, { $level }
volume-tip-unmute = Ton an
volume-tip-unmute-level = Ton an, { $level }
volume-preset-fader = Fader
volume-preset-icon-only = Nur Symbol

## vu- (VU-Meter)

vu-ballistics = Ballistik
    .description = VU mittelt die Lautheit langsam; Spitze springt hoch und sinkt sanft
vu-ballistics-peak = Spitze
vu-ballistics-vu = VU
vu-cap-gravity = Fallen der Kappen
    .description = Wie stark die Spitzenmarken fallen, sobald die Anzeige nachlässt
vu-channels = Kanäle
    .description = Das Stereopaar aufteilen oder zu einer Anzeige zusammenlegen
vu-channels-mono = Mono
vu-channels-stereo = Stereo
vu-db-scale = dB-Skala
    .description = Beschriftete Gitterlinien an den dB-Marken hinter den Anzeigen zeichnen
vu-gradient-mode = Verlauf
    .description = Die Anzeigen nach Pegel färben: der Verlauf des Designs, die Farben des Covers bei Song-Farben oder ein eigenes Paar
vu-hold-on-pause = Bei Pause halten
    .description = Die Anzeigen bei Pause einfrieren, statt sie auf Stille fallen zu lassen
vu-orientation = Ausrichtung
    .description = Der Rand, von dem aus die Anzeigen wachsen
vu-peak-caps = Spitzenkappen
    .description = Eine Marke an der jüngsten Spitze jeder Anzeige halten
vu-section-meter = Anzeige
vu-segment-gap = Segmentabstand
    .description = Die Fuge zwischen den Zellen eines Stapels
vu-segment-height = Segmenthöhe
    .description = Wie hoch jede Zelle eines Stapels gezeichnet wird
vu-style = Stil
    .description = Eine durchgehende Säule oder LED-artige Segmente
vu-style-continuous = Durchgehend
vu-style-segments = Segmente
vu-preset-analog = Analog
vu-preset-led-ladder = LED-Leiter
vu-preset-peak-hold = Spitzenhaltung
vu-preset-mono-strip = Mono-Streifen

## wall- (Coverwand)

wall-dim-always = Immer
    .description = Die Kacheln auch ohne Wiedergabe zurückgenommen lassen; nur die Kachel unter dem Zeiger erscheint voll
wall-dim-amount = Stärke des Abblendens
    .description = Wie stark die übrigen Kacheln verblassen; 100 % blendet sie aus
wall-gap = Abstand
    .description = Abstand zwischen den Kacheln
wall-name-alignment = Ausrichtung der Namen
    .description = Wie die Beschriftungen unter ihren Kacheln ausgerichtet sind
wall-rounding = Eckenrundung
    .description = Die Ecken jeder Kachel abrunden; 100 % ergibt einen Kreis
wall-section-picking = Auswahl
wall-show-counts = Anzahlen zeigen
    .description = Die Zahl der Alben und Titel unter jedem Namen
wall-tile-size = Kachelgröße
    .description = Die längste Kante der Kacheln; die Spalten teilen die Panelbreite gleichmäßig

## waveform- (Wellenform)

waveform-bar-gap = Balkenabstand
    .description = Abstand zwischen den Balken; ohne Abstand verschmelzen sie zu einer Fläche
waveform-bar-width = Balkenbreite
    .description = Breite jedes Balkens im Streifen
waveform-outline = Umriss
    .description = Die Umrisse der Balken zeichnen, statt sie zu füllen
waveform-loudness = Lautheitsband
    .description = Die Lautheit als flacheres Band innerhalb der Spitzen zeichnen
waveform-shade-played = Gespieltes schattieren
    .description = Den Hintergrund hinter dem bereits gespielten Teil tönen
waveform-split-bars = Getrennte Balkenfarben
    .description = Die Balken auf beiden Seiten der Abspielposition in eigenen Farben zeichnen
waveform-played-bars = Gespielte Balken
    .description = Balkenfarbe hinter der Abspielposition
waveform-unplayed-bars = Ungespielte Balken
    .description = Balkenfarbe vor der Abspielposition
waveform-gradient-mode = Farbquelle
    .description = Woher die Balken ihre Farben nehmen
waveform-scrobble-marker = Scrobble-Marke
    .description = Die Stelle markieren, ab der der Titel als gescrobbelt zählt
waveform-bookmarks = Lesezeichen
    .description = Die Lesezeichen des Titels als Winkel am unteren Rand zeigen
waveform-split-channels = Kanäle trennen
    .description = Linken und rechten Kanal in getrennten Zeilen zeichnen
waveform-live-mode = Live-Form
    .description = Was der Streifen zeichnet, während ein Livestream läuft
waveform-live-trace = Spur
waveform-live-motion = Bewegung
waveform-live-window = Live-Fenster
    .description = Sekunden des Streams, die die laufende Kurve umfasst
waveform-live-expression = Bewegungsausdruck
    .description = Die Form für einen Livestream, aus x und der Zeit t
waveform-live-expression-error = { $reason }, daher zeichnet die Leiste die Standardform
waveform-section-live = Live
waveform-streaming = STREAMING
waveform-unavailable = Keine Wellenform für diesen Titel
waveform-preset-progress = Fortschritt
waveform-preset-solid = Vollflächig
waveform-preset-outline = Umriss
waveform-preset-stereo = Stereo
waveform-preset-blocks = Blöcke

## welcome- (Willkommen)

welcome-add-folder = Ordner hinzufügen
welcome-folder-added = { $folder } ist jetzt in der Mediathek; seine Titel erscheinen, sobald sie eingelesen sind
welcome-folder-busy = Die Mediathek ist beschäftigt; füge { $folder } erneut hinzu, sobald sie fertig ist
welcome-and = und
welcome-back = Zurück
welcome-card-menubar-title = Menüleiste
welcome-card-music-title = Musik
welcome-card-panels-title = Panels
welcome-card-playback-title = Wiedergabe
welcome-card-rearranging-title = Umordnen
welcome-card-settings-title = Einstellungen
welcome-close = Schließen
welcome-design-mode-note = Umordnen braucht den Designmodus, standardmäßig an, oben in diesem Menü. Aus sperrt das Layout, damit eine fertige Einrichtung nicht verrutscht.
welcome-done = Fertig
welcome-drop-note = Lass es an der Kante eines Panels los, um dort zu teilen, oder in der Mitte, um eine Tabgruppe zu teilen; „Abdocken“ in seinem Menü gibt ihm ein eigenes Fenster.
welcome-key-left-click = Linksklick
welcome-key-middle-mouse = Mittlere Maustaste
welcome-layout-note = Speichere eine Anordnung als Layout; ein Arbeitsbereich bündelt Layouts und Palette zu einem teilbaren Look.
welcome-menu-add = Zum App-Menü hinzufügen
    .description = Einen Startereintrag und Dateizuordnungen für dieses AppImage hinzufügen
welcome-menu-failed = Der Menüeintrag konnte nicht hinzugefügt werden
welcome-menu-not-now = Nicht jetzt
welcome-menu-note = Ein AppImage meldet sich nicht selbst an. Dies fügt einen Startereintrag und die Zuordnungen für Audiodateien hinzu; außerhalb deines Home-Ordners ändert sich nichts.
welcome-menu-title = zyv zum App-Menü hinzufügen?
welcome-menubar-after = zweimal, damit sie sichtbar bleibt.
welcome-menubar-before = Ist die Menüleiste ausgeblendet, halte
welcome-menubar-mid = gedrückt, um sie über dem Dock einzublenden, oder tippe
welcome-music-note = zyv liest ihn in die Mediathek ein, und die Dateien bleiben, wo sie sind. Weitere Ordner kommen in den Einstellungen unter „Mediathek“ hinzu.
welcome-next = Weiter
welcome-or = oder
welcome-panels-note = Jede Fläche ist ein Panel, und das Menü „Panels“ der Menüleiste öffnet weitere.
welcome-playback-after = spulen.
welcome-playback-before = schaltet die Wiedergabe um;
welcome-quickplay-after = drücken, und es läuft.
welcome-quickplay-before = öffnet den Schnellstart: Titel eintippen,
welcome-rearrange-after = irgendwo in einem Panel gedrückt, um es zu verschieben.
welcome-rearrange-before = Zieh einen Tab oder halte
welcome-settings-hint-after = öffnet die Einstellungen: Palette, Transparenz und Verhalten.
welcome-shelf-caption = Eine Wahl ersetzt den Look des Hauptfensters und beendet die Tour. Dieses Fenster ist jederzeit unter Anwendung > Willkommen zu finden.
welcome-stage-lead-quick-start = Wähle einen Arbeitsbereich, und das Hauptfenster wechselt zu ihm: Layouts, Palette, der ganze Look.
welcome-stage-lead-welcome = Ein Musikplayer und eine Mediathek, die du selbst anordnest.
welcome-stage-title-quick-start = Schnellstart
welcome-stage-title-welcome = Willkommen bei zyv
welcome-step-hint-after = durch, oder nutze die Schaltflächen unten.
welcome-step-hint-before = Blättere mit
welcome-tile-by = von { $author }
welcome-tour-intro = Eine kurze Tour dazu, wo die Musik hereinkommt und wo der Look eingestellt wird. Sie endet beim Regal der mitgelieferten Arbeitsbereiche, je ein Klick.
welcome-window-title = zyv - Willkommen

## window- (Fenstersteuerung)

window-controls-close = Schließen
window-controls-maximize = Maximieren
window-controls-mini-toggle = Mini umschalten
window-controls-minimize = Minimieren
window-controls-pieces = Schaltflächen
    .description = Entlang der Leiste ziehen zum Umordnen; zwischen die Zeilen ziehen oder x und Plus eines Chips nutzen zum Aus- und Einblenden. Der Mini-Schalter erscheint, sobald ein Mini-Layout zugewiesen ist
window-controls-pin = Anheften
window-controls-pin-mini-only = Nur im Mini anheften
    .description = Die Pinnnadel nur zeigen, solange das Fenster im Mini-Layout ist. Anheften unter Wayland braucht KWin und eine Installation außerhalb von Flatpak
window-controls-pin-tip-off = Nicht mehr über anderen Fenstern halten
window-controls-pin-tip-on = Über anderen Fenstern halten
window-controls-style = Stil
    .description = Flache Symbole oder die Ampel von macOS
window-controls-style-icons = Symbole
window-controls-title = Fenstersteuerung
window-controls-traffic-lights = Ampel

## workspace- (Arbeitsbereiche)

workspace-apply-body = Das ersetzt den ganzen Look: Layouts, Palette, Aussehen.
workspace-apply-failed = Dieser Arbeitsbereich ließ sich nicht lesen, daher hat sich nichts geändert.
workspace-apply-imported-body = Er ist unter deinen Arbeitsbereichen gespeichert. Wendest du ihn jetzt an, ersetzt er den ganzen Look: Layouts, Palette, Aussehen.
workspace-apply-imported-title = „{ $name }“ importiert
workspace-apply-screen-shader-named = Legt den Overlay-Shader { $name } über das ganze Fenster.
workspace-apply-screen-shader-plain = Legt einen Overlay-Shader über das ganze Fenster.
workspace-apply-shader-count =
    { $count ->
            [one] Enthält { $count } Shader: { $names }
           *[other] Enthält { $count } Shader: { $names }
        }
workspace-requires-missing =
    { $count ->
            [one] Verwendet { $count } Plugin, das nicht läuft: { $plugins }
           *[other] Verwendet { $count } Plugins, die nicht laufen: { $plugins }
        }
workspace-apply-shaders-approve-body = Freigeben lässt sie auf diesem Rechner laufen. Ohne sie angewendet bleibt der Look schlicht, die Shader bleiben in seinem Pool.
workspace-apply-shaders-plain-body = Ohne sie angewendet bleibt der Look schlicht, die Shader bleiben in seinem Pool.
workspace-byline-author = von { $author }
workspace-byline-version = Version { $version }
workspace-context-add-panel = Panel hinzufügen
workspace-dialog-apply = Anwenden
workspace-dialog-apply-title = „{ $name }“ anwenden?
workspace-dialog-approve-apply = Freigeben und anwenden
workspace-dialog-cancel = Abbrechen
workspace-dialog-close = Schließen
workspace-dialog-close-title = „{ $name }“ schließen?
workspace-dialog-export = Exportieren
workspace-dialog-layout-name-placeholder = Name des Layouts
workspace-dialog-not-now = Nicht jetzt
workspace-dialog-overwrite = Überschreiben
workspace-dialog-overwrite-title = „{ $name }“ überschreiben?
workspace-dialog-save = Speichern
workspace-dialog-save-layout-title = Layout speichern
workspace-dialog-save-workspace-title = Arbeitsbereich speichern
workspace-dialog-with-shaders = Mit Shadern
workspace-dialog-without-shaders = Ohne Shader
workspace-dialog-workspace-name-placeholder = Name des Arbeitsbereichs
workspace-drop-add-queue = Zur Warteschlange hinzufügen
workspace-drop-play-now = Jetzt abspielen
workspace-hint-or = oder
workspace-hint-then = dann
workspace-import = Importieren
workspace-launcher-hint = Füge dein erstes Panel hinzu, um loszulegen, oder wähle ein Preset unter Arbeitsbereich > Arbeitsbereich anwenden
workspace-launcher-need-help = Brauchst du Hilfe?
workspace-launcher-open-welcome = Das Willkommensfenster öffnen
workspace-launcher-title = Ein leeres Fenster
workspace-layout-apply-body = Das ersetzt das aktuelle Layout dieses Fensters.
workspace-layout-overwrite-body = Das ersetzt das gespeicherte Layout durch das aktuelle.
workspace-layout-preset-restore-failed = Das Layout-Preset dieses Fensters ließ sich nicht wiederherstellen, daher beginnt es leer.
workspace-layout-restore-failed = Das gespeicherte Layout ließ sich nicht wiederherstellen, daher beginnt dieses Fenster leer.
workspace-mini-tip-back = Zurück zum vollen Layout
workspace-mini-tip-shrink = Zum Mini-Player verkleinern
workspace-overwrite-body = Das ersetzt den gespeicherten Arbeitsbereich durch den aktuellen Look.
workspace-panel-locked-close-body = Dieses Panel ist festgeheftet. Schließen nimmt es aus dem Layout.
workspace-save-current = Aktuellen speichern
workspace-screen-shader-hint-before = Jederzeit ausschalten mit
workspace-workspace-restore-failed = Das Layout des Arbeitsbereichs ließ sich nicht wiederherstellen, daher beginnt dieses Fenster leer.
workspace-shipped-default = (Standard)
workspace-shipped-default-blurb = So sieht zyv ab Werk aus: durchscheinende Flächen über dem Desktop, kein Fensterrahmen, keine Farben vom Cover. Der Ausgangspunkt, von dem jeder andere Look hier abweicht.
workspace-shipped-critters-blurb = Die ganze App als 1-Bit-Druck: geordnetes Dithering über jeder Fläche, Töne, die mit dem Subbass zerdrückt werden, und eine Rauschwand, die sich mit dem Song windet, nach den Drucken, die sie inspiriert haben.
workspace-shipped-diffuse-blurb = Nur das laufende Album: Cover und Wiedergabekarte als eine Gruppe, die das Fenster füllt, transparente Flächen über dem Hintergrund, ohne Fugen. Mediathek, Warteschlange und Songtext warten in einer Schublade am rechten Rand und gleiten über die Musik, wenn der Zeiger auf dem Griff ruht. Monochrom, damit die Farbe von den Covern kommt.
workspace-shipped-metro-blurb = Flache Panels und großzügige Zeilen in Segoe UI, mit Farben vom Cover, sodass die ganze Palette dem laufenden Cover folgt.
workspace-shipped-phosphor-blurb = Alles in Festbreitenschrift. Consolas, Grün auf Schwarz, kein Cover im Schnellstart: ein Terminal, das zufällig Musik spielt.
workspace-shipped-vinylux-blurb = Ein rundes CD-Bild des Covers, die Metadatenfelder links und nach Album gruppierte Titel mit Bewertungspunkten.
workspace-shipped-dentreck-blurb = Das Layout, mit dem dieses ganze Projekt streitet. Deckende Panels, Filterspalten für Künstler und Album, eine dichte Titeltabelle und die Menüleiste genau dort, wo sie immer war.
workspace-shipped-llama-klangor-blurb = Noch ein klassischer Player, so wie du ihn in Erinnerung hast, nicht wie er war: Tahoma, dunkel, kein Rahmen, ein gepunktetes Spektrum oben und ein Rollo-Modus im Mini-Layout.

## dictionary- (Wörterbuch)

dictionary-summary-ipadic = Das japanische Wörterbuch hinter den Kanji-Lesungen. Ohne es werden Kana und Hangul weiterhin umgeschrieben und Chinesisch weiterhin als Pinyin gelesen, aber ein Titel in Kanji wird übersprungen
font-picker-default = Standard
font-picker-search = Schriften suchen
status-report-indexed = { $count } indiziert
status-report-unchanged = { $count } unverändert
status-report-untagged = { $count } ohne Tags
status-report-removed = { $count } entfernt
status-report-unreachable =
    { $count ->
        [one] { $count } Ordner nicht erreichbar
       *[other] { $count } Ordner nicht erreichbar
    }
status-report-stopped-early = vorzeitig beendet
status-report-updated = { $count } aktualisiert
status-report-renamed = { $count } umbenannt

## reason-
reason-no-connection = keine Verbindung
reason-not-utf8 = der Inhalt ist kein gültiges UTF-8
reason-cut-short = die Anfrage wurde abgebrochen, weil ein Befehl wartet
reason-bad-url = ungültige Adresse
reason-unknown-scheme = die Adresse ist weder http noch https
reason-too-many-redirects = zu viele Weiterleitungen
reason-bad-status = die Statuszeile der Antwort war nicht lesbar
reason-bad-header = eine Kopfzeile der Antwort war nicht lesbar
reason-http-error = Fehler im HTTP-Protokoll
reason-bad-proxy = ungültige Proxy-Einstellung
reason-proxy-unreachable = der Proxy ist nicht erreichbar
reason-proxy-refused = der Proxy hat die Zugangsdaten abgelehnt
reason-host-not-found = der Rechnername wurde nicht gefunden
reason-connect-failed = die Verbindung kam nicht zustande
reason-network-error = die Verbindung ist abgebrochen
reason-service-returned = der Dienst antwortete mit { $status }
reason-server-returned = der Server antwortete mit { $status }
reason-no-trash = kein nutzbarer Papierkorb
reason-not-trashed = ließ sich nicht in den Papierkorb verschieben
reason-not-appimage = zyv läuft nicht aus einem AppImage
reason-no-data-folder = kein Ordner für Benutzerdaten, in den der Eintrag könnte
reason-nothing-to-measure = es ist nichts mehr zu messen
reason-nothing-to-analyze = es ist nichts mehr zu analysieren
reason-nothing-to-romanize = es ist nichts mehr zu romanisieren
reason-cancelled = abgebrochen
reason-server-error = der Server hat einen Fehler gemeldet
reason-unrecognized-answer = die Antwort war nicht verständlich
reason-no-token = die Antwort enthielt kein Token
reason-no-session = die Antwort enthielt keine Sitzung
reason-no-weights = dieses Modell hat keine Gewichte
reason-no-audiodb-key = kein TheAudioDB-Schlüssel
reason-no-acoustid-key = kein AcoustID-Anwendungsschlüssel
reason-no-image = der Server hat kein Bild geliefert
reason-system-eacces = keine Berechtigung
reason-system-eperm = Vorgang nicht erlaubt
reason-system-enoent = Datei oder Ordner nicht gefunden
reason-system-enospc = kein Platz mehr auf dem Datenträger
reason-system-edquot = Speicherkontingent erschöpft
reason-system-erofs = der Datenträger ist schreibgeschützt
reason-system-eexist = existiert bereits
reason-system-eisdir = ist ein Ordner
reason-system-enotdir = ein Teil des Pfads ist kein Ordner
reason-system-enotempty = der Ordner ist nicht leer
reason-system-eio = Ein-/Ausgabefehler
reason-system-ebusy = Datei oder Gerät belegt
reason-system-etxtbsy = die Datei wird gerade benutzt
reason-system-exdev = liegt auf einem anderen Dateisystem
reason-system-enametoolong = der Name ist zu lang
reason-system-eloop = zu viele symbolische Verknüpfungen
reason-system-emfile = zu viele offene Dateien
reason-system-enomem = nicht genug Arbeitsspeicher
reason-system-econnrefused = Verbindung abgelehnt
reason-system-etimedout = Zeitüberschreitung der Verbindung
reason-system-ehostunreach = der Rechner ist nicht erreichbar
reason-system-enetunreach = das Netzwerk ist nicht erreichbar
reason-system-econnreset = die Verbindung wurde zurückgesetzt
reason-system-epipe = die Verbindung wurde geschlossen
