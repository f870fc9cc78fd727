### Textos de zyv en español (es). Este recurso refleja el de origen (en-CA)
### clave por clave y en el mismo orden.
###
### Glosario: un solo término por concepto en todo el recurso.
###   track = pista · album = álbum · artist = artista · queue = cola
###   playlist = lista de reproducción (lista, si falta sitio)
###   panel = panel · workspace = espacio de trabajo · layout = disposición
###   shader = shader · preset = preajuste · pass = pasada (de análisis)
###   scrobble = scrobble (enviar scrobbles) · listen = escucha
###   library = biblioteca · tag = etiqueta · cover = portada · folder = carpeta
###   file = archivo · settings = ajustes · bookmark = marcador
###   favourite = favorito · chip = ficha · tile = mosaico · seek bar = barra de progreso
###   tooltip = texto emergente · source = fuente · signal = señal · route = ruta
###   Los nombres de formatos, protocolos y servicios (FLAC, ReplayGain, MPRIS,
###   Last.fm, Subsonic, Milkdrop, WGSL) no se traducen.

## about- — Acerca de

about-check-failed = No se pudo conectar con GitHub
about-check-for-updates = Buscar actualizaciones
about-checking = Comprobando...
about-download = Descargar
about-downloading = Descargando... { $percent } %
about-get-it = Obtener
about-license-lead = Licencia:
about-notice-lead = Avisos de terceros:
about-release-notes = Notas de la versión
about-restart-now = Reiniciar ahora
about-up-to-date = Tienes la última versión
about-update-failed = La actualización ha fallado: { $error }
about-version = Versión { $version }
about-version-available = La versión { $version } está disponible
about-version-ready = La versión { $version } está lista
about-window-title = zyv - Acerca de
about-copyright = Copyright

## ago- — Tiempo transcurrido

ago-just-now = ahora mismo
ago-minutes = hace { $count } min
ago-hours = hace { $count } h
ago-days = hace { $count } d
ago-weeks = hace { $count } sem
ago-years = hace { $count } a

## align- — Alineación

align-row = Alineación
    .description = Dónde se coloca el contenido cuando al panel le sobra espacio

## arrange- — Colocación de fichas

arrange-shown = Visibles
    .description = Las fichas colocadas, en el orden en que se muestran
arrange-hidden = Ocultas
    .description = Las fichas sin colocar; arrastra una hacia arriba para mostrarla
arrange-add-row = Añadir fila

## art- — Carrusel de portadas

art-always = Mantener las portadas al fondo aunque no suene nada; solo la portada bajo el puntero se ve entera
art-convert = Convertir...
    .description = Convierte las pistas elegidas a otro formato
art-covers-section = Portadas
art-desaturate = Pasa a escala de grises todas las portadas salvo la del álbum que suena; al pasar el puntero, la portada recupera su color
art-dim-while-playing = Atenúa todas las portadas salvo la del álbum que suena; al pasar el puntero, la portada vuelve a iluminarse
art-disc-style = Estilo del disco
art-edit-tags = Editar etiquetas...
    .description = Abre el editor de etiquetas con las pistas elegidas
art-fill-panel = Llenar el panel
art-follow-description = Desplazarse al álbum que suena cada vez que cambia la pista
art-glow = Resplandor
art-label-position = Posición del rótulo
art-letter-rail = Barra de letras
art-layout-section = Disposición
art-perspective = Perspectiva
art-recede = Retroceso
art-spacing = Espaciado
art-stride = Paso
art-visible = Portadas visibles
art-tilt = Inclinación
art-reflections = Reflejos
art-resume-description = Volver al álbum que suena cuando dejas de explorar
art-shadows = Sombras
art-smooth-description = Deslizarse hasta el álbum en lugar de saltar
art-title = Carrusel de álbumes
art-vertical-layout = Disposición vertical
art-preset-gallery = Galería
art-preset-spotlight = Foco
art-preset-browse = Explorar
art-preset-jukebox = Gramola

## artist- — Cuadrícula de artistas

artist-grid-clear-picked = Quitar artistas elegidos
    .description = Quita la selección de artistas de esta cuadrícula
artist-grid-desaturate = Desaturar al reproducir
    .description = Pasa a escala de grises todos los mosaicos salvo el del artista que suena; al pasar el puntero, el mosaico recupera su color
artist-grid-dim-while-playing = Atenuar al reproducir
    .description = Atenúa todos los mosaicos salvo el del artista que suena; al pasar el puntero, el mosaico vuelve a iluminarse
artist-grid-follow-description = Desplazarse al artista que suena cada vez que cambia la pista
artist-grid-group-mode = Un mosaico por
    .description = El artista del álbum acreditado mantiene a los invitados de un disco con el grupo que lo publicó; el artista de la pista separa cada colaboración en un mosaico propio
artist-grid-pick-filters = Elegir filtra la biblioteca
    .description = Al hacer clic en un artista, cada panel que sigue la búsqueda compartida se reduce a él; desactivado, el clic es una simple selección
artist-grid-play-artists = Reproducir { $count } artistas
artist-grid-portraits = Retratos de artistas
    .description = Muestra la imagen propia de cada artista, buscada una vez por nombre y guardada en disco; si está desactivado, muestra la portada del primer álbum
artist-grid-resume-description = Volver al artista que suena cuando dejas de explorar
artist-grid-section-grouping = Agrupación
    .description = Cómo se agrupan los artistas en mosaicos
artist-grid-show-names = Mostrar nombres
    .description = Escribe el artista bajo cada mosaico en lugar de solo al pasar el puntero
artist-grid-smooth-description = Deslizarse hasta el artista en lugar de saltar
artist-grid-tally =
    { $albums ->
        [one] { $albums } álbum, { $tracks } pista(s)
        [many] { $albums } de álbumes, { $tracks } pista(s)
       *[other] { $albums } álbumes, { $tracks } pista(s)
    }
artist-grid-track-artist = Artista de la pista
    .description = Un mosaico por cada artista de pista
artist-grid-preset-spotlight = Foco
artist-grid-preset-compact = Compacto
artist-grid-preset-browse = Explorar
artist-grid-preset-shelf = Estantería
artist-grid-preset-portraits = Retratos

## autoeq- — AutoEq

autoeq-window-title = AutoEq
autoeq-placeholder = Buscar auriculares o IEM (p. ej., HD 600, AirPods, Zero)...
autoeq-search = Buscar en AutoEq
autoeq-searching = Buscando...
autoeq-loading = Cargando la base de datos de AutoEq...
autoeq-none = Ningún perfil de auriculares coincide con «{ $text }»
autoeq-failed = Error de AutoEq: { $reason }
autoeq-apply = Aplicar
autoeq-applied = Aplicado
autoeq-import-file = Importar archivo de preajuste
autoeq-save = Guardar
autoeq-saved = Guardado
    .description = Este perfil está guardado en este ordenador
autoeq-saved-info = Guardado como «{ $name }»
autoeq-save-failed = No se pudo escribir el archivo de preajuste
autoeq-applied-info = Aplicado: { $name } ({ $source })
autoeq-applied-info-preamp = Aplicado: { $name } ({ $source }), preamplificación { $db } dB
autoeq-imported-info = Importado: { $name }
autoeq-imported-info-preamp = Importado: { $name }, preamplificación { $db } dB
autoeq-read-failed = No se pudo abrir el archivo: { $reason }
autoeq-parse-failed = No se pudo leer el perfil: { $reason }
autoeq-import-untitled = Personalizado

## bake- — Incrustar metadatos

bake-window-title = zyv - Incrustar metadatos guardados
bake-title = Incrustar metadatos guardados
bake-intro = Escribe los metadatos guardados en los propios archivos, para que otros reproductores también los lean. No se recalcula nada.
bake-formats = Solo MP3 y FLAC; se omiten los demás formatos y las pistas CUE
bake-source-lyrics = Letras
bake-source-gain = ReplayGain
bake-source-acoustic = Descripciones acústicas
bake-detail-nothing = nada guardado que incrustar
bake-detail-only-skipped = nada que escribir, { $skipped } omitidos
bake-detail-writes =
    { $count ->
        [one] { $count } archivo por escribir
        [many] { $count } de archivos por escribir
       *[other] { $count } archivos por escribir
    }
bake-detail-writes-skipped =
    { $count ->
        [one] { $count } archivo por escribir, { $skipped } omitidos
        [many] { $count } de archivos por escribir, { $skipped } omitidos
       *[other] { $count } archivos por escribir, { $skipped } omitidos
    }
bake-error-read = No se pudo leer la biblioteca: { $error }
bake-survey-counting = Recorriendo la biblioteca...
bake-survey-progress = Leyendo etiquetas, { $done } de { $total }
bake-nothing-to-embed = Nada que incrustar: los archivos ya tienen todo lo que zyv ha guardado
bake-rewrites = Archivos que se reescribirán: { $count }
bake-hint-before = Pulsa
bake-hint-key = Intro
bake-hint-after = para incrustar
bake-embed = Incrustar
bake-cancel = Cancelar
bake-summary-files =
    { $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    }
bake-summary-updated = { $files } actualizados
bake-summary-stopped = Detenido tras actualizar { $files }
bake-summary-skipped = , { $count } omitidos
bake-summary-failed = , { $count } con error

## biography- — Biografía

biography-active-between = En activo { $from }–{ $to }
biography-active-since = En activo desde { $from }
biography-background = Fondo
    .description = El fanart del artista detrás del texto, atenuado y desvaneciéndose hacia abajo
biography-background-opacity = Opacidad del fondo
    .description = Con qué fuerza se ve el fanart detrás del texto
biography-cycle = Alternar imágenes de cabecera
    .description = Recorrer el banner y los fanarts del artista en la cabecera con un fundido, y pasarlos a mano con las flechas que aparecen al pasar el puntero
biography-cycle-interval = Intervalo de cambio
    .description = Cuánto tiempo se queda cada imagen de cabecera antes de que aparezca la siguiente
biography-fill-width = Llenar el ancho
    .description = Dejar que una cabecera alta ocupe todo el ancho en lugar de quedar limitada y centrada
biography-flag = Bandera del país
    .description = Mostrar el país como su bandera en lugar de su código de dos letras
biography-from-lastfm = De Last.fm
biography-header-banner = Franja
    .description = La franja ancha con el logo que TheAudioDB guarda del artista, en la cabecera
biography-header-blur = Encajar con fondo difuminado
    .description = Sin proporciones, encajar la imagen entera en la franja sobre una versión difuminada de sí misma en lugar de recortarla
biography-header-fanart = Fanart
    .description = Los fanarts 16:9 del artista de TheAudioDB, en la cabecera
biography-header-height = Altura de la cabecera
    .description = La altura de la franja de cabecera en px, y el límite de una que guarda sus proporciones
biography-header-image = Imagen de cabecera
    .description = El banner ancho del artista arriba, o el retrato cuando no hay banner
biography-header-overlay = Título sobre la cabecera
    .description = Poner el nombre, el origen y los años sobre la parte inferior de la imagen de cabecera en lugar de debajo
biography-keep-aspect = Mantener proporciones
    .description = Mostrar la cabecera con sus propias proporciones en lugar de recortarla para llenar una franja
biography-listeners-count = { $count } oyentes
biography-load-failed = No se pudo cargar { $name }: { $reason }
biography-looking-up = Buscando { $name }
biography-name-source = Nombre desde
    .description = Qué etiqueta nombra al artista: el artista de la pista, o el artista del álbum en un recopilatorio o un disco lleno de invitados
biography-no-artist-tag = Sin etiqueta de artista
    .description = Se muestra cuando la pista que suena no tiene etiqueta de artista
biography-no-text = Aún no hay biografía
biography-not-found = No se encontró nada sobre { $name }
biography-plays-count = { $count } reproducciones
biography-profile = Origen y años
    .description = El código del país y los años de actividad, de TheAudioDB
biography-refresh = Actualizar biografía
biography-seconds = { $count } s
biography-similar-artists = Artistas similares
    .description = Artistas relacionados según los datos de escucha, como chips: un clic pasa la ficha a uno, y una lupa en los que tiene la biblioteca los elige en la búsqueda
biography-similar-heading = Similares
biography-stats = Estadísticas
    .description = Oyentes y reproducciones en Last.fm, bajo el nombre
biography-tags = Etiquetas
    .description = Las etiquetas de género como una fila de chips
biography-title = Biografía
biography-top-tracks = Pistas más escuchadas
    .description = Las pistas más escuchadas en Last.fm: un clic reproduce las que tiene la biblioteca y el más las pone en cola
biography-top-tracks-count = Número de pistas
    .description = Cuántas de las pistas más populares se listan
biography-top-tracks-heading = Pistas más escuchadas
biography-preset-reader = Lector
biography-preset-poster = Póster
biography-preset-discover = Descubrir
biography-preset-compact = Compacto

## bookmark- — Marcadores

bookmark-new-title = Nuevo marcador
bookmark-edit-title = Editar marcador
bookmark-window-title = zyv - { $verb }
bookmark-name = Nombre
bookmark-name-placeholder = Opcional; si queda en blanco, se usa el tiempo
bookmark-position = En { $time }
bookmark-color = Color
    .description = El color de la marca del marcador en la barra de progreso
bookmark-color-accent = Acento del tema
bookmark-color-custom = Personalizado...
bookmark-color-red = Rojo
bookmark-color-orange = Naranja
bookmark-color-yellow = Amarillo
bookmark-color-green = Verde
bookmark-color-teal = Verde azulado
bookmark-color-blue = Azul
bookmark-color-purple = Morado
bookmark-color-pink = Rosa
bookmark-save = Guardar
bookmark-hint-before = Pulsa
bookmark-hint-key = Intro
bookmark-hint-after = para guardar
bookmark-menu-play = Reproducir desde aquí
    .description = Reproduce la pista desde este marcador
bookmark-menu-rename = Cambiar nombre...
bookmark-menu-color = Color
bookmark-menu-move = Mover al cabezal
bookmark-menu-remove = Quitar
bookmark-menu-remove-many = Quitar { $count } marcadores

## bookmarks- — Lista de marcadores

bookmarks-title = Marcadores
bookmarks-empty = Aún no hay marcadores. Pulsa M mientras suena una pista para añadir uno, o Mayús+M para ponerle nombre.

## button- — Botones y sus estados

button-state-playback = Reproducción
button-state-playback-playing = Reproduciendo
button-state-playback-paused = En pausa
button-state-repeat = Repetir
button-state-repeat-off = Desactivado
button-state-repeat-all = Cola
button-state-repeat-one = Pista
button-state-shuffle = Orden aleatorio
button-state-shuffle-random = Al azar
button-state-shuffle-similar = Similares
button-state-shuffling = Aleatorio
button-state-shuffling-on = Activado
button-state-shuffling-off = Desactivado
button-state-mute = Silenciar
button-state-mute-muted = Silenciado
button-state-mute-unmuted = Con sonido
button-state-stop-after = Parar tras la pista
button-state-stop-after-armed = Preparado
button-state-stop-after-off = Desactivado
button-state-ab-repeat = Repetición A-B
button-state-ab-repeat-off = Sin marcas
button-state-ab-repeat-a-set = A marcado
button-state-ab-repeat-looping = Repitiendo
button-state-continuation = Seguir reproduciendo
button-state-continuation-off = Desactivado
button-state-continuation-continue = Lista abajo
button-state-continuation-weighted = Antes lo nunca oído
button-state-stop = Detener
button-state-stop-active = Algo cargado
button-state-stop-idle = Nada cargado
button-state-crossfade = Fundido
button-state-crossfade-off = Desactivado
button-state-crossfade-on = Activado
button-state-crossfade-albums = Fundido dentro de álbumes
button-state-crossfade-albums-off = Desactivado
button-state-crossfade-albums-on = Activado
button-state-sleep = Temporizador de apagado
button-state-sleep-armed = Programado
button-state-sleep-off = Desactivado
button-state-eq = Ecualizador
button-state-eq-on = Activado
button-state-eq-off = Desactivado
button-state-exclusive-output = Salida exclusiva
button-state-exclusive-output-on = Activada
button-state-exclusive-output-off = Desactivada
button-state-replaygain = ReplayGain
button-state-replaygain-off = Desactivado
button-state-replaygain-track = Pista
button-state-replaygain-album = Álbum
button-state-theme = Tema
button-state-theme-dark = Oscuro
button-state-theme-light = Claro
button-state-design-mode = Modo diseño
button-state-design-mode-on = Activado
button-state-design-mode-off = Desactivado
button-state-resize-lock = Bloqueo de tamaño de paneles
button-state-resize-lock-locked = Bloqueado
button-state-resize-lock-unlocked = Desbloqueado
button-state-menubar = Barra de menús
button-state-menubar-shown = Visible
button-state-menubar-hidden = Oculta
button-state-decorations = Decoraciones del sistema
button-state-decorations-on = Activadas
button-state-decorations-off = Desactivadas
button-state-art-theming = Tema según la canción
button-state-art-theming-on = Activado
button-state-art-theming-off = Desactivado
button-state-quit-to-tray = Quedarse en la bandeja
button-state-quit-to-tray-on = Activado
button-state-quit-to-tray-off = Desactivado
button-state-seams = Juntas de paneles
button-state-seams-on = Activadas
button-state-seams-off = Desactivadas
button-state-readings = Lecturas de nombres
button-state-readings-on = Activadas
button-state-readings-off = Desactivadas
button-state-scrobbling = Scrobbling
button-state-scrobbling-on = Activado
button-state-scrobbling-off = Desactivado
button-state-discord = Presencia en Discord
button-state-discord-on = Activada
button-state-discord-off = Desactivada
button-state-broadcast = Emisión Icecast
button-state-broadcast-on = Activada
button-state-broadcast-off = Desactivada
button-state-capture = Captura de canciones
button-state-capture-on = Activada
button-state-capture-off = Desactivada
button-state-favourite = Favorito
button-state-favourite-on = Favorito
button-state-favourite-half = Favorito en un lado
button-state-favourite-off = No favorito
button-state-favourite-none = Nada que marcar
button-state-mini = Disposición mini
button-state-mini-mini = Mini
button-state-mini-primary = Principal
button-state-watch-folders = Vigilar carpetas
button-state-watch-folders-on = Activado
button-state-watch-folders-off = Desactivado
button-state-post-shader = Shader superpuesto
button-state-post-shader-on = Activado
button-state-post-shader-off = Desactivado
button-state-backdrop-shader = Shader de fondo
button-state-backdrop-shader-on = Activado
button-state-backdrop-shader-off = Desactivado
button-state-backdrop-all-windows = Fondo en todas las ventanas
button-state-backdrop-all-windows-on = Activado
button-state-backdrop-all-windows-off = Desactivado
button-state-milkdrop-backdrop = Fondo Milkdrop
button-state-milkdrop-backdrop-on = Activado
button-state-milkdrop-backdrop-off = Desactivado
button-state-milkdrop-hard-cuts = Cortes bruscos de Milkdrop
button-state-milkdrop-hard-cuts-on = Activados
button-state-milkdrop-hard-cuts-off = Desactivados
button-state-milkdrop-lock = Bloqueo de preajuste de Milkdrop
button-state-milkdrop-lock-locked = Bloqueado
button-state-milkdrop-lock-unlocked = Desbloqueado
button-editor-section-buttons = Botones
button-editor-section-layout = Disposición
    .description = Los botones de la barra, en orden. Cada botón empieza en la bandeja de abajo; arrastrar uno de vuelta hacia abajo lo quita de la barra sin borrarlo.
button-editor-add = Añadir botón
button-editor-empty = Aún no hay botones. Añade uno y elige qué hace.
button-editor-unnamed = Sin comando
button-editor-action = Comando
    .description = Lo que hace un clic en este botón.
button-editor-action-none = Elige un comando
button-editor-action-search = Buscar comandos
button-editor-action-empty = Sin resultados
button-editor-state = Sigue
    .description = El estado del reproductor que siguen el icono, el color y el texto emergente de este botón.
button-editor-state-none = Nada
button-editor-case-always = Siempre
button-editor-preview = Vista previa
button-editor-icon = Icono
button-editor-icon-none = Ninguno
button-editor-icon-search = Buscar iconos
button-editor-color = Color
button-editor-tip = Texto emergente
button-editor-tip-placeholder = Lo que se muestra al pasar el puntero

## choice- — Opciones comunes

choice-both = Ambos
choice-dim = Atenuar
choice-hide = Ocultar

## columns- — Columnas de pistas

columns-album-artist-sort = Orden artista del álbum
columns-album-sort = Orden del álbum
columns-artist-sort = Orden del artista
columns-bits = Bits
columns-bpm = BPM
columns-codec = Códec
columns-cover = Portada
columns-fav = Fav.
columns-gain = Ganancia
columns-kbps = kbps
columns-khz = kHz
columns-name = Nombre
columns-number = Número
columns-scanned = Escaneado
columns-similar = Similar
columns-source = Fuente
columns-title-sort = Orden del título

## composite- — Paneles compuestos

composite-add-panel = Añadir panel
composite-host-settings = Ajustes de { $host }
composite-move-left = Mover a la izquierda
composite-move-right = Mover a la derecha
composite-remove = Quitar
composite-replace = Sustituir

## console- — Consola

console-clear = Vaciar
console-copy = Copiar
console-empty-filtered = Nada en estos niveles
console-empty-none = Aún no hay nada registrado
console-filter-error = Error
console-filter-info = Info
console-filter-warn = Aviso
console-follow = Seguir
console-line-count =
    { $count ->
        [one] { $count } línea
        [many] { $count } de líneas
       *[other] { $count } líneas
    }
console-open-button = Abrir consola
console-reveal = Mostrar
console-window-title = zyv - Consola

## content- — Contenido compartido de los paneles

content-filter = Filtrar
content-no-track = Ninguna pista
content-total-genres = Géneros
content-total-time = Duración total

## convert- — Conversión

convert-arg-names-file = «{ $token }» nombra un archivo; el destino sale de la carpeta y del patrón
convert-section-output = Salida
convert-section-preview = Vista previa
convert-arg-not-flag-or-value = «{ $token }» no es una opción ni el valor de una
convert-check-wrote-nothing = ffmpeg terminó sin errores pero no escribió nada
convert-custom-ext-empty = La extensión elige el contenedor, así que hace falta una
convert-custom-ext-invalid = «{ $ext }» no es un nombre de contenedor; letras y cifras, sin punto
convert-dialog-browse = Examinar...
convert-dialog-check-passed = ffmpeg codificó un instante de silencio con estos argumentos, así que funcionan
convert-dialog-check-waiting = Se comprueba con ffmpeg cuando dejas de escribir
convert-dialog-checking = Comprobando con ffmpeg...
convert-dialog-choose-folder = Elige una carpeta de destino
convert-dialog-convert-button = Convertir
convert-dialog-custom-label = Personalizado
convert-dialog-custom-menu-item = Personalizado...
convert-dialog-custom-note = Los argumentos se separan por espacios, sin comillas; en los formatos personalizados no se copia la imagen incrustada
convert-dialog-format-not-ready = El formato escrito aún no ha pasado la prueba de ffmpeg
convert-dialog-label-extension = extensión
convert-dialog-label-format = formato
convert-dialog-label-into = en
convert-dialog-label-named = con nombre
convert-dialog-mirror = Reproducir las carpetas de la biblioteca
convert-dialog-nothing-to-convert = Nada que convertir: se omiten todas las filas
convert-dialog-pattern-help = / crea una carpeta; el formato fija la extensión
convert-dialog-pick-folder = Elige una carpeta de destino
convert-dialog-span-note = { $count } recortadas de una imagen CUE y etiquetadas desde la biblioteca
convert-dialog-will-convert = Se convertirán { $count } de { $total }
convert-dialog-window-title = zyv - Convertir
convert-ffmpeg-silent-failure = ffmpeg falló sin decir por qué
convert-flag-attach = -attach lee un archivo propio, y eso no se permite aquí
convert-flag-f = La extensión elige el contenedor, así que -f no se puede fijar
convert-flag-i = La entrada es la pista que elegiste, así que -i no se puede fijar
convert-flag-n = -n ya va en cada ejecución
convert-flag-y = Aquí nada se sobrescribe, así que -y no está disponible; se omite un destino que ya existe
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 kbps
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 kbps
convert-preset-wav = WAV
convert-skip-duplicate = dos pistas dan este nombre
convert-skip-exists = ya existe
convert-summary-failed = , { $count } con error
convert-summary-files =
    { $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    }
convert-summary-line = { $files } en { $dest }
convert-summary-skipped = , { $count } omitidos
convert-summary-stopped = Detenido tras { $files } en { $dest }
convert-version-answered = { $binary } se ejecutó, pero no indicó su versión

## cover- — Portadas

cover-art-back = Contraportada
    .description = Muestra la contraportada
cover-art-disc = Disco
    .description = Muestra la imagen del disco
cover-art-front = Portada
    .description = Muestra la portada
cover-artwork = Imagen
    .description = Qué imagen mostrar; si el archivo no tiene esa, se usa la portada
cover-disc-style = Estilo del disco
    .description = Presenta la imagen como un CD o como la etiqueta de un vinilo
cover-disc-off = Desactivado
cover-disc-cd = CD
    .description = Presenta la imagen como un CD
cover-disc-vinyl = Vinilo
    .description = Presenta la imagen como la etiqueta de un vinilo
cover-editor-choose-image = Elegir imagen
cover-editor-left-out = Omitidos, porque aún no se pueden escribir imágenes en su formato: { $names }
cover-editor-left-out-more = { $names } y { $count } más
    .description = Elige un archivo de imagen para la portada
cover-editor-multiple = Varias
cover-editor-none = Ninguna
cover-editor-not-an-image = Ese archivo no es una imagen que zyv pueda incrustar
cover-editor-not-decoded = No se pudo descodificar esa imagen
cover-editor-reading = Leyendo las imágenes actuales...
cover-editor-remove = Quitar
cover-editor-replace = Sustituir
cover-editor-revert = Revertir
cover-editor-save-errors = Fallaron { $count } archivos; { $error }
cover-editor-saving-progress = Guardando { $done }/{ $total }...
cover-editor-search-online = Buscar en línea
cover-editor-slot-artist = Artist
cover-editor-section = Portada
cover-editor-slot-back = Contraportada
cover-editor-slot-front = Portada
cover-editor-slot-media = Soporte
cover-editor-will-remove = Se quitará
cover-editor-window-title = zyv - Editor de portadas
cover-matcher-blocked-fetching = Descargando la imagen completa...
cover-matcher-blocked-no-cover = No hay portada que poner
cover-matcher-blocked-pick = Elige una portada para ponerla
cover-matcher-cover-count =
    { $count ->
        [one] { $count } portada
        [many] { $count } de portadas
       *[other] { $count } portadas
    }
cover-matcher-editor-closed = Se cerró el editor de portadas
cover-matcher-no-covers = No se encontraron portadas
cover-matcher-search-failed = La búsqueda falló: { $error }
cover-matcher-searching = Searching...
cover-matcher-set-cover = Poner portada
cover-matcher-setting = Poniendo...
cover-matcher-tile-info = { $provider }  { $width } px
cover-matcher-unsupported-format = Formato de imagen no admitido
cover-matcher-window-title = zyv - Buscador de portadas
cover-spin = Giro
    .description = Girar el disco mientras suena una pista; se aplica a la imagen del disco o a un estilo de disco
cover-spin-disc = Girar el disco
cover-spin-ramp = Arranque del giro
    .description = Cuánto tarda el disco en alcanzar la velocidad máxima y en volver a detenerse
cover-spin-speed = Velocidad de giro
    .description = Velocidad máxima, en revoluciones por minuto
cover-stretch = Estirar
    .description = Llenar el panel sin respetar la proporción de la imagen
cover-stretch-to-fill = Estirar hasta llenar
cover-title = Portada
cover-preset-turntable = Tocadiscos
cover-preset-cd-player = Reproductor de CD
cover-preset-disc-scan = Escaneo del disco
cover-preset-preview = Vista previa

## cue- — Marcas de la barra de progreso

cue-menu-insert = Insertar marca aquí
cue-menu-bookmark = Añadir marcador aquí
cue-menu-remove = Quitar marca

## directory- — Directorio de emisoras

directory-window-title = Directorio de emisoras
directory-placeholder = Buscar emisoras en radio-browser.info
directory-search = Buscar en el directorio
directory-add = Añadir
directory-add-play = Añadir y reproducir
directory-added = En tus emisoras
directory-searching = Buscando en radio-browser.info...
directory-none = Nada del directorio coincide con «{ $text }»
directory-failed = El directorio no respondió: { $reason }
directory-bitrate = { $kbps } kbps

## dock- — Pestañas y mosaicos

dock-empty-tab = Pestaña vacía
dock-unnamed = Sin título
dock-tiles = Vista en mosaico
dock-zoom-in = Acercar
dock-zoom-out = Alejar
dock-collapse = Contraer
dock-expand = Expandir

## drawer- — Cajones

drawer-add-tooltip = Añadir panel de cajón
drawer-answers = Responde a
    .description = Qué selecciones abren el cajón: solo las de su propio panel principal o las de cualquier panel de fuera
drawer-dim = Atenuación
    .description = Cuánto se oscurece el panel principal detrás del cajón abierto
drawer-edge = Borde
    .description = El borde en el que descansa el cajón y desde el que se desliza
drawer-edge-bottom = Abajo
drawer-edge-top = Arriba
drawer-handle = Asa
    .description = Muestra el asa en el borde del panel. Si está oculta, no se ve nada del cajón hasta una selección; entonces el asa se queda mientras dure la selección, para poder sacar de nuevo un cajón que se plegó
drawer-open-on = Abrir con
    .description = Detenerse sobre el asa siempre abre el cajón; la selección añade elegir algo en el panel principal
drawer-pin-open = Fijar abierto
drawer-reveal = Apertura
    .description = Cuánto del panel cubre el cajón abierto
drawer-scope-elsewhere = En otro sitio
drawer-scope-main = Panel principal
drawer-title = Cajón
drawer-trigger-hover = Puntero encima
drawer-trigger-selection = Selección

## duplicates- — Duplicados

duplicates-auto-select = Selección automática
duplicates-check-to-trash = Marca las copias para enviarlas a la papelera
duplicates-copy-count =
    { $count ->
        [one] { $count } copia
        [many] { $count } de copias
       *[other] { $count } copias
    }
duplicates-different-albums = álbumes distintos
duplicates-filter-placeholder = Filtrar por título, artista o carpeta
duplicates-groups-summary =
    { $groups ->
        [one] { $groups } grupo, { $extras } copias sobrantes
        [many] { $groups } de grupos, { $extras } copias sobrantes
       *[other] { $groups } grupos, { $extras } copias sobrantes
    }
duplicates-library-loading = La biblioteca aún se está cargando; vuelve a intentarlo en un momento.
duplicates-no-duplicates = No se encontraron duplicados.
duplicates-no-filter-matches = Ningún grupo coincide con el filtro.
duplicates-policy-newest = Conservar la más reciente
duplicates-policy-oldest = Conservar la más antigua
duplicates-policy-quality = Conservar la de mejor calidad
duplicates-scan-hint = Busca en la biblioteca pistas que aparecen más de una vez.
duplicates-select-none = No seleccionar ninguna
duplicates-selected-count = { $count } seleccionadas
duplicates-trash-button =
    { $count ->
        [0] Papelera
        [one] Papelera ({ $count })
        [many] Papelera ({ $count })
       *[other] Papelera ({ $count })
    }
duplicates-trash-error = { $name }: { $error }
duplicates-trash-result =
    { $count ->
        [one] Se movió { $count } archivo a la papelera
        [many] Se movieron { $count } de archivos a la papelera
       *[other] Se movieron { $count } archivos a la papelera
    }
duplicates-trash-result-failed = Movidos a la papelera: { $count }; con error: { $failed }
duplicates-trashing = Enviando a la papelera { $done }/{ $total }...
duplicates-window-title = zyv - Duplicados
duplicates-scanning = Buscando...

## eq- — Ecualizador

eq-analyzer-bars = Barras
eq-analyzer-off = Sin analizador
eq-analyzer-wave = Onda
eq-band-badge = Distintivo de banda
eq-band-label = Banda { $number }
eq-click-nothing = Nada
    .description = Hacer clic en el widget no hace nada
eq-click-open = Abrir
eq-click-section = Clic
eq-click-toggle = Alternar
eq-autoeq = AutoEq
eq-convolver-spatial = Espacial
eq-convolver-profile-label = Perfil
eq-convolver-no-file = Sin IR cargada (crossfeed integrado)
eq-convolver-load = Cargar IR...
eq-convolver-clear = Quitar
eq-convolver-mode-label = Modo
eq-convolver-mode-virtual-stereo = Estéreo virtual
eq-convolver-mode-surround-71 = Envolvente 7.1
eq-convolver-wet-label = Mezcla procesada
eq-convolver-width-label = Anchura
eq-convolver-crossfeed-label = Crossfeed
eq-convolver-gain-label = Ganancia
eq-convolver-speakers-title = Niveles de altavoces
eq-convolver-reset = Restablecer
eq-convolver-fl = Del. izq.
    .description = El altavoz delantero izquierdo
eq-convolver-fr = Del. der.
eq-convolver-fc = Central
eq-convolver-sl = Lat. izq.
eq-convolver-sr = Lat. der.
eq-convolver-bl = Tras. izq.
eq-convolver-br = Tras. der.
eq-convolver-layout-hesuvi = HRIR HeSuVi de 14 canales
eq-convolver-layout-true-stereo = Estéreo real (4 canales)
eq-convolver-layout-stereo = Estéreo (2 canales)
eq-convolver-layout-mono = Mono (1 canal)
eq-convolver-layout-generic = IR multicanal
eq-convolver-error-load = No se pudo cargar la respuesta al impulso: { $reason }
eq-flatten = Aplanar
eq-freq-label = Frec.
eq-gain-label = Ganancia
eq-heading = Ecualizador
eq-help-text = Arrastra una banda para moverla y usa la rueda sobre ella para ensancharla o estrecharla. El procesado va por delante del búfer que alimenta la tarjeta de sonido, así que un cambio tarda unos 120 ms en llegar a los altavoces mientras esta ventana está abierta.
eq-hint-off = Haz clic para desactivarlo
eq-hint-on = Haz clic para activarlo
eq-hint-open = Haz clic para abrir el ecualizador
eq-open = Abrir ecualizador
eq-preset-export = Exportar
eq-preset-export-default = Ecualizador
eq-preset-name = Nombre del preajuste
eq-preset-save = Guardar preajuste
eq-presets = Preajustes
eq-readout-curve = Curva
eq-readout-icon = Icono
eq-readout-section = Indicador
eq-reset-bands = Restablecer bandas
eq-shape-active =
    { $count ->
        [one] { $count } banda ajustada, pico de { $peak } dB
        [many] { $count } de bandas ajustadas, pico de { $peak } dB
       *[other] { $count } bandas ajustadas, pico de { $peak } dB
    }
eq-shape-flat = Plano, todas las bandas a 0 dB
eq-spatial-on = Espacial activado
eq-status-off = Ecualizador desactivado
eq-status-on = Ecualizador activado
eq-title = Widget de ecualizador
eq-widget-section = Widget
eq-width-label = Anchura
eq-window-title = zyv - Ecualizador

## file-chooser- (selector de archivos)

file-chooser-open = Abrir
file-chooser-save = Guardar
file-chooser-file-name = Nombre del archivo
file-chooser-filter = Filtro
file-chooser-folder = Carpeta
file-chooser-no-such-folder = { $path } no es una carpeta
file-chooser-playlists = Listas de reproducción
file-chooser-images = Imágenes
file-chooser-shaders = Sombreadores
file-chooser-all-files = Todos los archivos
file-chooser-replace-question = «{ $name }» ya existe. ¿Reemplazarlo?
file-chooser-replace = Reemplazar
file-chooser-save-as = Guardar como

## filter- — Filtros de la biblioteca

filter-field-artist = Artista
filter-field-album-artist = Artista del álbum
filter-field-album = Álbum
filter-field-genre = Género
filter-field-source = Fuente
filter-field-year = Año
filter-field-folder = Carpeta
filter-field-comment = Comentario
filter-unknown = Desconocido
filter-clear = Quitar filtro
filter-add-column = Añadir columna
filter-add-column-tooltip = Añadir columna
filter-all = Todo
filter-clear-filters = Quitar filtros
filter-clear-selection = Quitar selección
filter-empty = Elige un campo para empezar a filtrar
filter-over-cap = { $count } más; busca para acotar
filter-remove-column = Quitar columna

## folder- — Árbol de carpetas

folder-tree-clear-scope = Quitar el ámbito de carpeta
folder-tree-collapse-all = Contraer todo
folder-tree-collapse-branch = Contraer rama
folder-tree-cover-art = Portadas
    .description = Mostrar la portada en lugar del icono de la fila, en carpetas o canciones
folder-tree-cover-folders = Carpetas
folder-tree-cover-songs = Canciones
folder-tree-empty = No hay carpetas en la biblioteca
folder-tree-expand-branch = Expandir rama
folder-tree-follow-description = Mostrar y desplazarse a la pista que suena cada vez que cambia
folder-tree-nonmatch-folders = Carpetas que no coinciden
    .description = Ocultar las carpetas sin coincidencias, o dejarlas atenuadas
folder-tree-nonmatch-songs = Canciones que no coinciden
    .description = Dentro de una carpeta que coincide, atenuar u ocultar las canciones sueltas
folder-tree-play-folder = Reproducir carpeta
folder-tree-play-songs =
    { $count ->
        [1] Reproducir
        [one] Reproducir { $count } canción
        [many] Reproducir { $count } canciones
       *[other] Reproducir { $count } canciones
    }
folder-tree-resume-description = Volver a la pista que suena cuando dejas de explorar
folder-tree-scope-to-folder = Limitar el filtro a la carpeta
folder-tree-smooth-description = Deslizarse hasta la pista en lugar de saltar
folder-tree-stripes-description = Sombrea una fila de cada dos para que un árbol profundo se lea bien
folder-tree-title = Árbol
folder-tree-preset-covers = Portadas
folder-tree-preset-search = Búsqueda
folder-tree-preset-now-playing = Sonando ahora

## genre- — Cuadrícula de géneros

genre-face-mosaic = Mosaico
genre-face-tinted = Teñido
genre-face-gradient = Degradado
genre-face-color = Color
genre-grid-clear-picked = Quitar géneros elegidos
genre-grid-desaturate = Desaturar al reproducir
    .description = Pasa a escala de grises todos los mosaicos salvo el del género que suena; al pasar el puntero, el mosaico recupera su color
genre-grid-dim-while-playing = Atenuar al reproducir
    .description = Atenúa todos los mosaicos salvo el del género que suena; al pasar el puntero, el mosaico vuelve a iluminarse
genre-grid-follow-description = Desplazarse al género que suena cada vez que cambia la pista
genre-grid-merge-many = Fusionar { $count } géneros en «{ $target }»
genre-grid-merge-one = Fusionar «{ $source }» en «{ $target }»
genre-grid-pick-filters = Elegir filtra la biblioteca
    .description = Al hacer clic en un género, cada panel que sigue la búsqueda compartida se reduce a él; desactivado, el clic es una simple selección
genre-grid-play-genres = Reproducir { $count } géneros
genre-grid-resume-description = Volver al género que suena cuando dejas de explorar
genre-grid-show-names = Mostrar nombres
    .description = Escribe el género bajo cada mosaico en lugar de solo al pasar el puntero
genre-grid-smooth-description = Deslizarse hasta el género en lugar de saltar
genre-grid-tally =
    { $albums ->
        [one] { $albums } álbum, { $tracks } pista(s)
        [many] { $albums } de álbumes, { $tracks } pista(s)
       *[other] { $albums } álbumes, { $tracks } pista(s)
    }
genre-grid-tile-face = Cara del mosaico
    .description = Lo que muestra un mosaico: las portadas de los álbumes del género, las portadas teñidas del color propio del género o una tarjeta de color liso con el nombre encima
genre-grid-unmerge =
    { $count ->
        [one] Separar { $count } valor
        [many] Separar { $count } de valores
       *[other] Separar { $count } valores
    }
genre-grid-preset-spotlight = Foco
genre-grid-preset-compact = Compacto
genre-grid-preset-browse = Explorar
genre-grid-preset-shelf = Estantería
genre-grid-preset-cards = Tarjetas

## goto- — Ir a un momento

goto-placeholder = 1:23, 83 o 1:02:03
goto-nothing-playing = No suena nada
goto-start-a-track = Reproduce primero una pista para saltar a un momento de ella
goto-target = Ir a { $time }
goto-unreadable = No es un tiempo
goto-hint-before = Pulsa
goto-hint-key = Intro
goto-hint-after = para ir

## grid- — Muro de álbumes

grid-menu-scroll = Desplazamiento
grid-menu-sort = Ordenar
grid-sort-artist = Artista
grid-sort-album = Álbum
grid-sort-year = Año
grid-sort-added = Añadidos recientemente
grid-sort-plays = Más reproducidos
grid-letter-rail = Barra de letras
    .description = Las iniciales a lo largo del borde del muro; un clic salta al primer álbum de esa letra
grid-vertical-scroll = Desplazamiento vertical
grid-horizontal-scroll = Desplazamiento horizontal
grid-jump-to-playing = Ir a lo que suena
grid-library-empty = La biblioteca está vacía
grid-play-albums = Reproducir { $count } álbumes
grid-vertical-layout = Disposición vertical
    .description = Desplaza el muro arriba y abajo, con filas que llenan el ancho; desactivado, se desplaza a izquierda y derecha, con columnas que llenan el alto
grid-follow-description = Desplazarse al álbum que suena cada vez que cambia la pista
grid-resume-description = Volver al álbum que suena cuando dejas de explorar
grid-smooth-description = Deslizarse hasta el álbum en lugar de saltar
grid-section-dimming = Atenuación
grid-section-tiles = Mosaicos
grid-dim-while-playing = Atenuar al reproducir
    .description = Atenúa todas las portadas salvo la del álbum que suena; al pasar el puntero, el mosaico vuelve a iluminarse
grid-dim-amount = Cantidad de atenuación
    .description = Cuánto se atenúan las demás portadas; con 100 % desaparecen
grid-desaturate = Desaturar al reproducir
    .description = Pasa a escala de grises todas las portadas salvo la del álbum que suena; al pasar el puntero, el mosaico recupera su color
grid-always = Siempre
    .description = Mantiene las portadas en segundo plano aunque no suene nada; solo el mosaico bajo el puntero se ve del todo
grid-show-titles = Mostrar títulos
    .description = Escribe el álbum y el artista bajo cada portada en lugar de solo al pasar el puntero
grid-title-alignment = Alineación del título
    .description = Alinea los rótulos bajo sus portadas
grid-tile-size = Tamaño del mosaico
    .description = El lado más ancho de las portadas; las columnas reparten el ancho del panel por igual
grid-gap = Separación
    .description = Espacio entre las portadas; con cero quedan borde con borde
grid-art-rounding-description = Redondea las esquinas de cada portada; 100 % es un círculo
grid-preset-spotlight = Foco
grid-preset-compact = Compacto
grid-preset-browse = Explorar
grid-preset-shelf = Estantería
grid-preset-new-arrivals = Novedades

## group- — Paneles de grupo

group-panel-add-slot = Añadir hueco
group-panel-move-down = Bajar
group-panel-move-up = Subir
group-panel-remove-slot = Quitar hueco
group-panel-split-side-by-side = Dividir en columnas
group-panel-split-stacked = Dividir en filas
group-panel-swap-panels = Intercambiar paneles
group-panel-title = Grupo

## head- — Cabecera de álbum

head-piece-artist = Artista
head-piece-album = Álbum
head-piece-year = Año
head-piece-genre = Género
head-piece-quality = Calidad
head-piece-tracks = Pistas
head-piece-time = Duración
head-piece-spacer = Espaciador
head-piece-divider = Separador
head-piece-art = Portada
    .description = El mosaico con la portada del álbum
head-unknown = Desconocido

## headers- — Cabeceras de grupo

headers-off = Desactivadas
headers-compact = Compactas
headers-expanded = Ampliadas

## health- — Salud de la biblioteca

health-caption-art = { $albums } de { $total }, { $tracks }
health-caption-duplicates = { $groups } en { $tracks }
health-caption-formats = { $unwritable } de { $total }
health-caption-gaps = { $albums } de { $total }
health-caption-missing = Faltan { $missing } de { $total }
health-caption-sort = Artistas del álbum { $album_artists }, álbumes { $albums }, títulos { $titles }
health-caption-split = { $tagged } etiquetadas, { $measured } medidas, { $missing } sin dato
health-caption-split-refused = { $tagged } etiquetadas, { $measured } medidas, { $missing } sin dato, { $refused } sin pulso
health-checks-menu = Etiquetas contadas
health-click-opens = Clic abre la salud de la biblioteca
health-click-section = Clic
health-complete = No falta nada
health-count-groups =
    { $count ->
        [one] { $count } grupo
        [many] { $count } de grupos
       *[other] { $count } grupos
    }
health-desc-acoustic = Pistas sin huella acústica, así que no se puede encontrar nada que suene parecido.
health-desc-art = Álbumes sin portada, ni incrustada en los archivos ni como imagen junto a ellos.
health-desc-duplicates = Grupos de pistas que comparten artista y título y duran más o menos lo mismo.
health-desc-gaps = Álbumes cuya numeración de pistas se salta un número, o en los que alguna pista no tiene número.
health-desc-genre = Pistas cuyos archivos no tienen género.
health-desc-rating = Pistas que aún no has valorado.
health-desc-replaygain = Pistas sin medición de sonoridad, así que suenan más fuerte o más bajo que el resto.
health-desc-sort-names = Cuántos nombres tienen nombre de ordenación, la grafía que decide dónde se archivan alfabéticamente.
health-desc-tempo = Pistas sin tempo, que es lo que leen la ordenación y la búsqueda por BPM.
health-desc-writable = Pistas en formatos que zyv puede leer pero en los que no puede escribir etiquetas. Una rara disposición fragmentada de MP4 también rechaza la escritura, y esas no se cuentan aquí.
health-desc-year = Pistas sin año de publicación.
health-drill = Mostrar estas
health-fix-analyze = Analizar las que faltan
health-fix-duplicates = Abrir duplicados
health-fix-genres = Etiquetar géneros
health-fix-measure = Medir las que faltan
health-fix-fill = Completar lo que falta
health-measuring-art = Examinando portadas, { $done } de { $total }
health-measuring-duplicates = Emparejando duplicados
health-measuring-formats = Leyendo formatos de archivo
health-measuring-gaps = Comprobando números de pista
health-open = Abrir salud de la biblioteca
health-open-on-click = Abrir la salud de la biblioteca al hacer clic
    .description = Haz clic en el widget para abrir la ventana de salud de la biblioteca, donde se desglosa la cobertura
health-overview-complete = { $complete } de { $total } completamente etiquetadas
health-overview-missing = Faltan { $missing }
health-readout-section = Indicador
health-running = En curso
health-section-audio = Audio
health-section-files = Archivos y estructura
health-section-overview = Resumen
health-section-tags = Etiquetado
health-show-percent = Mostrar el porcentaje
    .description = Muestra la cobertura junto al icono; desactivado, queda solo el icono con los recuentos al pasar el puntero
health-tile-acoustic = Vectores acústicos
health-tile-album = Álbum
health-tile-art = Portadas
health-tile-artist = Artista
health-tile-duplicates = Duplicados
health-tile-gaps = Huecos en álbumes
health-tile-genre = Género
health-tile-rating = Valoración
health-tile-replaygain = ReplayGain
health-tile-sort-names = Nombres de ordenación
health-tile-tempo = Tempo
health-tile-writable = No admitidos
health-tile-year = Año
health-tile-title = Título
health-tooltip-missing = Etiquetas que faltan
health-waiting = En espera
health-widget-title = Widget de salud
health-window-title = zyv - Salud de la biblioteca

## hint- — Indicaciones de teclado

hint-press = Pulsa
hint-key-enter = Intro

## history- — Historial

history-column-last-played = Última escucha
history-live-plays-file = Reproduce tu propia copia de esta canción
history-live-plays-station = Reproduce la emisora; tu biblioteca no tiene copia de esta canción
history-descending = Descendente
    .description = Invierte el orden
history-empty-never = Todas las pistas se han reproducido
history-empty-recent = Aún no hay escuchas
history-headings = Divide la lista reciente en tandas por álbum; Ampliadas añade la portada y las estadísticas
history-sort-browse = Orden de exploración
history-sort-date-added = Fecha de incorporación
history-sort-menu = Ordenar
    .description = Cómo se ordenan las pistas nunca reproducidas
history-title = Historial
history-view-most = Más reproducidas
history-view-never = Nunca reproducidas
history-view-recent = Reproducidas recientemente
history-view-recent-short = Recientes
history-play-from = Reproducir desde
history-unknown-row = No está en tu biblioteca; haz doble clic para reproducirla desde un complemento
history-finding = Buscando { $title } en { $source }...
history-not-found = { $source } no tiene nada para { $title }
history-find-failed = No se pudo buscar en { $source }: { $reason }
history-no-plugins = Ningún complemento activo puede buscar esta canción
history-pick-plugin = Elige un complemento en Reproducir desde, en el menú de esta fila
history-view-row = Vista
    .description = Qué corte del registro de escuchas muestra el panel
history-preset-timeline = Cronología
history-preset-charts = Listas
history-preset-discover = Descubrir

## info- — Información de la pista

info-item-track-no = N.º de pista
info-item-title = Título
info-item-duration = Duración
info-item-next = Siguiente
info-item-queued = En cola
info-item-output = Salida
info-item-favourite = Favorito
info-item-rating = Valoración

## keymap- — Atajos de teclado

keymap-close-window = Cerrar ventana
keymap-decrease-font-size = Reducir tamaño de letra
keymap-focus-search = Ir a la búsqueda
keymap-go-to-time = Ir a un tiempo
    .description = Escribe un instante y salta a él
keymap-step-backward = Paso atrás
keymap-step-forward = Paso adelante
keymap-group-browsing = Exploración
keymap-group-editing = Edición
keymap-group-library = Biblioteca
keymap-group-playback = Reproducción
keymap-group-view = Vista
keymap-group-windows = Ventanas
keymap-increase-font-size = Aumentar tamaño de letra
keymap-key-backspace = Retroceso
keymap-key-delete = Supr
keymap-key-down = Abajo
keymap-key-end = Fin
keymap-key-esc = Esc
keymap-key-home = Inicio
keymap-key-insert = Insert
keymap-key-left = Izquierda
keymap-key-page-down = Av Pág
keymap-key-page-up = Re Pág
keymap-key-right = Derecha
keymap-key-space = Espacio
keymap-key-tab = Tab
keymap-key-up = Arriba
keymap-mod-alt = Alt
keymap-mod-cmd = Cmd
keymap-mod-ctrl = Ctrl
keymap-mod-fn = Fn
keymap-mod-option = Opción
keymap-mod-shift = Mayús
keymap-mod-super = Super
keymap-mod-win = Win
keymap-new-window = Nueva ventana
keymap-next-track = Pista siguiente
keymap-open-about = Abrir Acerca de
keymap-report-issue = Informar de un problema
keymap-open-discussions = Abrir debates
keymap-open-chat = Abrir chat
keymap-open-console = Consola
    .description = Abre la consola del registro
keymap-open-equalizer = Abrir ecualizador
keymap-open-preset-picker = Abrir selector de preajustes
keymap-open-quick-play = Reproducción rápida
    .description = Abrir el cuadro de buscar y reproducir sobre la ventana
keymap-open-settings = Abrir ajustes
keymap-open-panel-settings = Ajustes del panel
    .description = Abre la ventana de ajustes del panel activo
keymap-open-health = Abrir salud de la biblioteca
keymap-open-power-search = Búsqueda avanzada
    .description = Abre una ventana de búsqueda con su propia consulta, para que buscar ahí no toque el espacio de trabajo
keymap-open-stats = Abrir estadísticas
keymap-open-tasks = Tareas
keymap-open-welcome = Abrir bienvenida
keymap-play-random = Reproducir una pista al azar
keymap-play-similar = Reproducir pistas similares
keymap-previous-track = Pista anterior
keymap-quit = Salir de zyv
keymap-reset-font-size = Restablecer tamaño de letra
keymap-seek-backward = Retroceder
keymap-seek-forward = Avanzar
keymap-stamp-line = Marcar línea de la letra
    .description = Escribe la posición actual en la línea de la letra que se está editando
keymap-ab-repeat = Fijar repetición A-B
keymap-ab-clear = Quitar repetición A-B
keymap-bookmark = Añadir marcador
    .description = Poner un marcador en la posición de reproducción
keymap-bookmark-named = Añadir marcador con nombre
    .description = Poner un marcador en la posición de reproducción y darle nombre
keymap-prev-bookmark = Marcador anterior
keymap-next-bookmark = Marcador siguiente
keymap-cue = Marca
    .description = Deja una marca de sesión en la posición de reproducción. Las marcas duran hasta que zyv se cierra
keymap-cue-prev = Marca anterior
keymap-cue-next = Marca siguiente
keymap-cue-clear = Quitar marca
keymap-stop-playback = Detener
keymap-toggle-playback = Reproducir / Pausa
keymap-toggle-post-shader = Alternar shader superpuesto
keymap-toggle-zoom = Ampliar grupo de paneles
    .description = Extiende el último grupo de paneles pulsado a toda el área, o vuelve atrás
keymap-type-ahead-next = Coincidencia siguiente al teclear
    .description = Ir a la siguiente fila que coincide con lo tecleado
keymap-type-ahead-prev = Coincidencia anterior al teclear
    .description = Volver a la coincidencia anterior de lo tecleado
keymap-next-tab = Pestaña siguiente
    .description = Muestra la pestaña siguiente del grupo de paneles activo
keymap-prev-tab = Pestaña anterior
    .description = Muestra la pestaña anterior del grupo de paneles activo
keymap-toggle-mute = Alternar silencio
keymap-toggle-shuffle = Alternar aleatorio
keymap-cycle-shuffle-mode = Cambiar modo aleatorio
keymap-cycle-loop = Cambiar modo de repetición
keymap-toggle-stop-after = Alternar parar tras la actual
keymap-toggle-continuation = Alternar seguir reproduciendo
keymap-sleep-off = Apagar el temporizador
keymap-clear-queue = Vaciar la cola
keymap-toggle-favourite = Alternar favorito
keymap-rename-track = Cambiar nombre de la pista
keymap-volume-up = Subir volumen
keymap-volume-down = Bajar volumen
keymap-toggle-crossfade = Alternar fundido
keymap-toggle-crossfade-albums = Alternar fundido dentro de álbumes
keymap-cycle-replaygain-mode = Cambiar modo de ReplayGain
keymap-toggle-exclusive-output = Alternar salida exclusiva
keymap-toggle-eq = Alternar ecualizador
keymap-flatten-eq = Aplanar ecualizador
keymap-toggle-scrobbling = Alternar scrobbling
keymap-toggle-discord = Alternar presencia en Discord
keymap-toggle-broadcast = Alternar emisión
keymap-toggle-capture = Alternar captura del flujo
keymap-close-panel = Cerrar panel
    .description = Cierra el panel activo del grupo de paneles activo
keymap-new-empty-window = Nueva ventana vacía
keymap-open-signals = Señales
    .description = Abre la ventana de señales, el conjunto detrás de las rutas de cada panel
keymap-import-workspace = Importar espacio de trabajo
keymap-save-layout = Guardar disposición
keymap-save-workspace = Guardar espacio de trabajo
keymap-toggle-quit-to-tray = Alternar quedarse en la bandeja
keymap-toggle-design-mode = Alternar modo diseño
    .description = Alterna si los paneles se pueden reorganizar en su sitio
keymap-toggle-theme = Alternar tema claro y oscuro
keymap-toggle-resize-lock = Alternar bloqueo de tamaño de paneles
    .description = Alterna si el cambio de tamaño de los paneles queda reservado al modo de diseño
keymap-toggle-menubar = Alternar barra de menús
keymap-toggle-decorations = Alternar decoraciones del sistema
keymap-toggle-art-theming = Alternar tema según la canción
keymap-toggle-seams = Alternar juntas de paneles
    .description = Muestra u oculta los separadores entre paneles
keymap-toggle-readings = Alternar lecturas
keymap-toggle-watch-folders = Alternar vigilar carpetas
keymap-toggle-backdrop-shader = Alternar shader de fondo
keymap-toggle-backdrop-all-windows = Alternar fondo en todas las ventanas
keymap-toggle-milkdrop-hard-cuts = Alternar cortes bruscos de Milkdrop
keymap-random-milkdrop-preset = Preajuste de Milkdrop al azar
keymap-toggle-milkdrop-backdrop = Alternar fondo Milkdrop
keymap-toggle-milkdrop-lock = Alternar bloqueo de preajuste de Milkdrop
keymap-toggle-mini = Alternar reproductor mini
keymap-rescan-library = Volver a escanear la biblioteca
keymap-abort-scan = Detener escaneo
keymap-measure-replaygain = Medir ReplayGain
keymap-analyze-tempo = Analizar tempo
keymap-build-acoustic = Describir cómo suenan las pistas
keymap-fill-sort-names = Completar nombres de ordenación
keymap-romanize-library = Romanizar la biblioteca
keymap-find-duplicates = Abrir el buscador de duplicados en la biblioteca
keymap-tag-genres = Etiquetar géneros
    .description = Abrir el etiquetador de géneros sobre las pistas sin género

## lastfm- — Importación desde Last.fm

lastfm-import-matching = Cotejando con la biblioteca
lastfm-import-read = Leídas { $count } pistas favoritas
lastfm-import-stopped = Detenido tras { $count } pistas favoritas
lastfm-import-matched = , { $count } emparejadas
lastfm-import-added = , { $count } añadidas a favoritos
lastfm-import-unknown = , { $count } no están en tu biblioteca
lastfm-import-plays-read =
    { $count ->
        [one] Leída { $count } pista con reproducciones
        [many] Leídas { $count } de pistas con reproducciones
       *[other] Leídas { $count } pistas con reproducciones
    }
lastfm-import-plays-stopped =
    { $count ->
        [one] Detenido tras { $count } pista
        [many] Detenido tras { $count } de pistas
       *[other] Detenido tras { $count } pistas
    }
lastfm-import-plays-matched = , { $count } emparejadas
lastfm-import-plays-updated =
    { $count ->
        [one] , { $count } reproducción añadida
        [many] , { $count } de reproducciones añadidas
       *[other] , { $count } reproducciones añadidas
    }
lastfm-import-history = Leyendo el historial de scrobbles
lastfm-import-plays-counts = Leyendo recuentos de reproducciones
lastfm-import-plays-writing = Escribiendo el historial de reproducciones
lastfm-import-plays-dated = , { $count } con fecha de Last.fm
lastfm-import-plays-unknown = , { $count } de canciones que no están en tu biblioteca
lastfm-import-plays-stopped-history =
    { $count ->
        [one] Detenido tras { $count } scrobble
        [many] Detenido tras { $count } de scrobbles
       *[other] Detenido tras { $count } scrobbles
    }

## letter- — Barra de letras

letter-rail-compact = Barra compacta
    .description = Mantiene la barra en una sola línea que se desplaza en lugar de partirse
letter-rail-side = Posición de la barra
    .description = En qué borde del muro se coloca la barra

## library- — Biblioteca

library-play = Reproducir
    .description = Reproduce las pistas elegidas
library-play-album = Reproducir álbum
    .description = Reproduce el álbum entero
library-play-group = Reproducir grupo
library-play-tracks = Reproducir { $count } pistas
library-play-similar = Reproducir similares
library-filter-by-album = Filtrar por álbum
library-filter-by-artist = Filtrar por artista
library-jump-to-playing = Ir a lo que suena
library-menu-display = Visualización
library-collapse-all = Contraer todo
library-expand-all = Expandir todo
library-disc = Disco { $number }
library-empty-title = Abre una carpeta de música
library-empty-note = Se escanea en la biblioteca (flac, mp3, ogg, opus, m4a, aac, wav, aiff)
library-headers = Cabeceras
library-group-by = Agrupar por
library-header-row = Fila de cabecera
    .description = Lo que muestran las cabeceras de una fila, de izquierda a derecha; un espaciador o un separador divide los lados
library-header-lines = Líneas de cabecera
library-follow-description = Desplazarse a la pista que suena cada vez que cambia la pista
library-resume-description = Volver a la pista que suena cuando dejas de explorar
library-smooth-description = Deslizarse hasta la pista en lugar de saltar
library-columns = Columnas
    .description = Qué columnas de pista se muestran
library-column-headers = Cabeceras de columna
    .description = Muestra las cabeceras de columna sobre la tabla
library-column-rename = Cambiar nombre...
library-column-rename-reset = Restablecer nombre
library-column-rename-name = Cabecera
library-column-rename-note = Se muestra en lugar de la cabecera integrada; vacío vuelve a ella, y un solo espacio deja la cabecera en blanco
library-sort-on-click = Clic para ordenar
    .description = Hacer clic en una cabecera de columna ordena la tabla por esa columna
library-group-search-results = Agrupar los resultados
    .description = Mantiene los resultados de búsqueda agrupados bajo sus álbumes
library-compact-plays = Reproducciones abreviadas
    .description = Muestra los recuentos de reproducciones en pequeño al final de la celda, con una marca al lado
library-line-height = Altura de línea
library-text-size = Tamaño del texto
library-flush-background = Fondo a ras
library-gap-above = Espacio encima
library-gap-below = Espacio debajo
library-section-rows = Filas
    .description = Cómo se ven las filas de la tabla
library-row-height = Altura de fila
    .description = Qué altura tiene cada fila
library-row-spacing = Espaciado de filas
    .description = El espacio entre filas
library-stripes = Resaltado alterno
    .description = Sombrea una fila de pista de cada dos para que una lista larga se lea bien
library-row-borders = Bordes de fila
    .description = La línea fina bajo cada fila de la tabla
library-art-description = La portada del álbum de cada grupo
library-art-rounding = Redondeo de la portada
library-art-position = Posición de la portada
library-art-margin = Margen de la portada
library-circular-portraits = Retratos circulares
    .description = Dibuja los retratos de artistas en círculos
library-genre-face = Cara del género
library-preset-compact = Compacto
library-preset-showcase = Escaparate
library-preset-dj = DJ
library-preset-tagging = Etiquetado
library-preset-audiophile = Audiófilo

## listens- — Historial de escuchas

listens-clear-body = { $imported } de { $total } escuchas proceden de una importación de Last.fm: fechadas donde la cuenta sabía cuándo, repartidas a lo largo de los años donde solo sobrevivió un recuento de reproducciones. Borrar esas conserva las reproducciones que zyv vio suceder; borrarlo todo deja la biblioteca sin ningún registro.
listens-clear-body-plain = { $listens }, ninguna de una importación: zyv vio suceder cada una de ellas. Borrar deja la biblioteca sin ningún registro.
listens-clear-button = Borrar historial
listens-clear-everything = Borrar todo
listens-clear-imported = Borrar importadas
listens-clear-title = ¿Borrar el historial de escuchas?
listens-count =
    { $count ->
        [one] { $count } escucha
        [many] { $count } de escuchas
       *[other] { $count } escuchas
    }

## lyrics- — Letras

lyrics-always-centered = Siempre centrada
lyrics-auto-search = Búsqueda automática
lyrics-bold = Negrita
lyrics-build-word-by-word = Seguir las palabras al cantarlas
lyrics-edge-bottom = Abajo
lyrics-edge-top = Arriba
lyrics-edit-hint-after-stamp = para marcar
lyrics-edit-hint-or = o
lyrics-edit-loading = Cargando la hoja...
lyrics-edit-lyrics = Editar letra
lyrics-edit-offset = Desfase
lyrics-edit-offset-unit = s
lyrics-edit-saving = Guardando...
lyrics-edit-section = Letra
lyrics-edit-stamp = Marcar
lyrics-edit-stamp-time = Marcar { $time }
lyrics-edit-window-title = zyv - Editar letra
lyrics-fade-lines-in = Aparición gradual de líneas
lyrics-falloff-edge = Borde de desvanecimiento
lyrics-find-online = Buscar letra en línea...
lyrics-follow-playback = Seguir la reproducción
lyrics-font = Fuente
    .description = El tipo de letra de la letra
lyrics-font-app = Fuente de la app
lyrics-gap-threshold = Umbral de pausa
lyrics-head-build = Construir
lyrics-head-fill = Rellenar
lyrics-hide-upcoming = Ocultar las líneas siguientes
lyrics-lead-in-rest = Pausa inicial
lyrics-line-falloff = Desvanecimiento de líneas
lyrics-line-spacing = Interlineado
lyrics-look-again = Buscar de nuevo
lyrics-mark-dots = Puntos
lyrics-mark-note = Nota
lyrics-marked-notice = Marcada como sin letra
lyrics-matcher-blocked-no-match = No hay coincidencia que aplicar
lyrics-matcher-blocked-pick = Elige una coincidencia para aplicarla
lyrics-matcher-blocked-saving = Guardando la letra...
lyrics-matcher-match-count =
    { $count ->
        [one] { $count } coincidencia
        [many] { $count } de coincidencias
       *[other] { $count } coincidencias
    }
lyrics-matcher-no-query = Esta pista no tiene artista ni título con los que buscar
lyrics-matcher-pick-preview = Elige una coincidencia para previsualizarla
lyrics-matcher-search-failed = La búsqueda falló: { $error }
lyrics-matcher-synced-tag = { $provider }  sincronizada
lyrics-matcher-window-title = zyv - Buscar letra
lyrics-no-lyrics-notice = Sin letra
lyrics-no-lyrics-track = Sin letra para esta pista
lyrics-read-head-style = Cabezal de lectura
lyrics-rest-in-gaps = Pausa en los huecos
lyrics-rest-marker = Marca de pausa
lyrics-search-button = Botón de búsqueda en línea
lyrics-search-online = Buscar en línea
lyrics-show-song-name = Mostrar nombre de la canción
lyrics-text-size = Tamaño del texto
lyrics-title = Letra
lyrics-title-unsynced = Título si no está sincronizada
lyrics-unsung-dim = Atenuar lo no cantado
lyrics-wipe-lyrics = Borrar letra
lyrics-wrap-lines = Ajustar líneas largas
lyrics-preset-karaoke = Karaoke
lyrics-preset-teleprompter = Teleprompter
lyrics-preset-quiet = Discreto

## matcher- — Coincidencias

matcher-section-matches = Coincidencias

## menu- — Menús

menu-about = Acerca de
menu-analyze-tempo = Analizar tempo...
menu-application = Aplicación
menu-apply-layout = Aplicar disposición
menu-apply-workspace = Aplicar espacio de trabajo
menu-build-acoustic = Calcular vectores acústicos...
menu-chat = Chat
menu-close = Cerrar
menu-console = Consola
menu-design-mode = Modo diseño
menu-discussions = Debates
menu-empty-window = Ventana vacía
menu-equalizer = Ecualizador
menu-exit = Salir
menu-fill-sort-names = Completar nombres de ordenación...
menu-romanize-library = Romanizar la biblioteca...
menu-find-duplicates = Buscar duplicados...
menu-go-to-time = Ir a un tiempo...
menu-tag-genres = Etiquetar géneros...
menu-health = Salud de la biblioteca
menu-power-search = Búsqueda avanzada
menu-quick-play = Reproducción rápida
menu-hide-menubar = Ocultar barra de menús
menu-import-workspace = Importar espacio de trabajo...
menu-library = Biblioteca
menu-measure-replaygain = Medir ReplayGain...
menu-new-ellipsis = Nuevo...
menu-new-window = Nueva ventana
menu-new-window-from-layout = Nueva ventana desde disposición
menu-new-window-from-panel = Nueva ventana desde panel
menu-no-layouts = No hay disposiciones
menu-no-presets = No hay preajustes
menu-no-workspaces = No hay espacios de trabajo
menu-os-decorations = Decoraciones del sistema
menu-overlay-shader = Shader superpuesto
menu-panel-built-in = Integrado
menu-panel-new = Nuevo...
menu-panel-no-layouts = No hay disposiciones
menu-panel-no-presets = No hay preajustes
menu-panel-no-workspaces = No hay espacios de trabajo
menu-panel-title = Menú
menu-panels = Paneles
menu-panels-presets = Preajustes
menu-pause = Pausa
menu-playback = Reproducción
menu-remain-in-tray = Quedarse en la bandeja
menu-report-issue = Informar de un problema
menu-rescan-library = Volver a escanear la biblioteca
menu-save-layout = Guardar disposición
menu-save-workspace = Guardar espacio de trabajo
menu-section-add = Añadir
menu-section-analyze = Analizar
menu-section-app = Aplicación
menu-section-interface = Interfaz
menu-section-layouts = Disposiciones
menu-section-listening = Escucha
menu-section-maintain = Mantenimiento
menu-section-session = Sesión
menu-section-track = Pista
menu-section-sleep = Apagado
menu-section-tuning = Ajuste fino
menu-settings = Ajustes
menu-signals = Señales
menu-song-theming = Tema según la canción
menu-stats = Estadísticas
menu-tasks = Tareas
menu-update-available = Actualización disponible
menu-welcome = Bienvenida
menu-window = Ventana
menu-workspace = Espacio de trabajo
menu-workspace-builtin-tag = Integrado

## menubar- — Barra de menús

menubar-button-tasks = Botón de tareas
    .description = Muestra el botón de tareas en segundo plano en la barra de menús
menubar-button-sleep = Botón del temporizador de apagado
menubar-button-rescan = Botón de volver a escanear
menubar-rescan-tip = Volver a explorar las carpetas de la biblioteca
menubar-stop-scan-tip = Detener la exploración

## metadata- — Metadatos de la pista

metadata-copy-field = Copiar { $field }
metadata-cover-background = Portada de fondo
    .description = La portada de la pista detrás de los campos
metadata-cover-opacity = Opacidad de la portada
    .description = Cuánto se transparenta la portada detrás de los campos
metadata-display = Presentación
    .description = La ficha encabezada por el título, o una tabla plana de etiqueta y valor desde arriba
metadata-display-sheet = Ficha
metadata-display-table = Tabla
metadata-edit-save = Guardar etiquetas
metadata-field-album-artist-sort = Orden del artista del álbum
metadata-field-album-sort = Orden del álbum
metadata-field-artist-sort = Orden del artista
metadata-field-bit-depth = Profundidad de bits
metadata-field-bitrate = Tasa de bits
metadata-field-bookmarks = Marcadores
metadata-field-bpm-measured = { $bpm } (medido)
metadata-field-codec = Códec
metadata-field-comment = Comentario
metadata-field-copies = Copias
metadata-field-cover = Portada
metadata-field-source = Fuente
    .description = Desde dónde se reproduce la pista: la biblioteca local, una emisora, un servidor o un complemento
metadata-source-local = Local
metadata-source-radio = Radio
metadata-source-subsonic = Subsonic
metadata-source-unknown = Desconocida
metadata-field-station = Emisora
    .description = El nombre de la emisora que anuncia el flujo
metadata-field-homepage = Página web
    .description = El sitio web que anuncia la emisora
metadata-field-disc = Disco
metadata-field-file = Archivo
metadata-field-first-played = Primera escucha
metadata-field-folder = Carpeta
metadata-field-gain-album = Ganancia del álbum
metadata-field-gain-track = Ganancia de la pista
metadata-field-last-played = Última escucha
metadata-field-lastfm-listeners = Oyentes en Last.fm
metadata-field-lastfm-loved = Favorita en Last.fm
metadata-field-lastfm-plays = Reproducciones en Last.fm
metadata-field-lastfm-tags = Etiquetas de Last.fm
metadata-field-lastfm-user-plays = Tus reproducciones en Last.fm
metadata-field-lyrics = Letra
metadata-field-mb-country = País de publicación
metadata-field-mb-date = Fecha de publicación
metadata-field-mb-first-release = Primera publicación
metadata-field-mb-isrc = ISRC
metadata-field-mb-label = Sello
metadata-field-missing = Falta
metadata-field-rank = Puesto
metadata-field-recent-plays = Escuchas recientes
metadata-field-sample-rate = Frecuencia de muestreo
metadata-field-similar = Pistas similares
metadata-field-size = Tamaño
metadata-field-title-sort = Orden del título
metadata-field-track = Pista
metadata-fields = Campos
    .description = Qué campos lista la ficha; un campo sin valor muestra n/a y un nombre de orden solo aparece donde difiere
metadata-find-online = Buscar etiquetas en línea...
metadata-no-library = La biblioteca aún no se ha cargado
metadata-romanize = Romanizar nombres de ordenación
metadata-romanize-needs-dictionary = Romanizar nombres japoneses requiere el diccionario; descárgalo en la página Biblioteca de los ajustes
metadata-romanize-sort-names = Romanizar nombres de ordenación
metadata-row-borders-description = La línea fina bajo cada fila de la tabla
metadata-cover-embedded = Incrustada, { $px }
metadata-cover-folder = { $file }, { $px }
metadata-hide-empty = Ocultar campos vacíos
    .description = Omitir un campo mostrado para el que la pista no tiene nada, en vez de listarlo como n/a
metadata-loved-no = No
metadata-loved-yes = Sí
metadata-lyrics-plain = Simple
metadata-lyrics-synced = Sincronizada
metadata-missing-none = No falta nada
metadata-rank-value = n.º { $rank }
metadata-tags-scope-album = del álbum
metadata-tags-scope-artist = del artista
metadata-track-of = { $track } de { $total }
metadata-value-none = —
metadata-source = Fuente
    .description = Seguir lo que suena o lo seleccionado, o leer la biblioteca entera
metadata-stripes-description = Sombrea una fila de cada dos de la tabla
metadata-preset-tagging = Etiquetado
metadata-preset-technical = Técnico
metadata-preset-listening = Escucha
metadata-preset-minimal = Mínimo
metadata-preset-overview = Resumen

## milkdrop- — Panel Milkdrop

milkdrop-presets = Preajustes
milkdrop-tuning = Ajuste fino
milkdrop-roots = Carpetas de preajustes
milkdrop-add-root = Añadir carpeta
milkdrop-remove-root = Quitar carpeta
milkdrop-folder = Carpeta
milkdrop-filter-presets = Filtrar preajustes
milkdrop-preset-count = { $count } de { $total } preajustes
milkdrop-locked = Bloquear preajuste
    .description = Se queda en el preajuste actual en lugar de pasar al siguiente
milkdrop-duration = Duración
    .description = Cuánto dura cada preajuste antes de que tome el relevo el siguiente
milkdrop-beat-sensitivity = Sensibilidad al ritmo
    .description = Con qué facilidad un sonido cuenta como pulso; los valores altos reaccionan a golpes más suaves
milkdrop-hard-cuts = Cortes bruscos
    .description = Deja que un pulso lo bastante fuerte corte directamente al siguiente preajuste
milkdrop-fps = FPS
    .description = Cuántos fotogramas por segundo busca el panel; las tasas bajas cuestan menos
milkdrop-scale = Escala de renderizado
    .description = Renderiza por debajo del tamaño del panel y amplía la imagen; menos es más barato
milkdrop-tint = Intensidad del tinte
    .description = Cuánto giran los tonos de la imagen hacia el color de la portada en reproducción
milkdrop-fade-duration = Tiempo de fundido
    .description = Cuánto tarda la imagen en fundirse al parar la reproducción y en volver al empezar
milkdrop-idle = En reposo
    .description = Qué hace la imagen mientras no suena nada: mantener la última imagen o fundirse con el fondo
milkdrop-idle-hold = Mantener
milkdrop-idle-fade = Fundir
milkdrop-run-focused = Solo con la ventana activa
    .description = Sigue renderizando mientras el panel tiene el foco, suene algo o no
milkdrop-show-name = Mostrar nombre del preajuste
    .description = Nombra el preajuste en una esquina durante unos segundos cuando cambia
milkdrop-next = Preajuste siguiente
milkdrop-previous = Preajuste anterior
milkdrop-random = Preajuste al azar
milkdrop-open-folder = Abrir carpeta de preajustes
milkdrop-rescan = Volver a escanear
    .description = Recorre de nuevo las carpetas de preajustes en busca de preajustes añadidos o quitados
milkdrop-rotation = Rotación
    .description = Qué preajustes recorren Siguiente, Anterior y el cambio temporizado
milkdrop-rotation-all = Todos los preajustes
milkdrop-empty = No se encontraron preajustes.
    .description = Deja un paquete de preajustes en la carpeta de arriba y pulsa Volver a escanear. Estos tres paquetes valen la pena:
milkdrop-empty-where = Pon paquetes de preajustes (archivos .milk) en { $folder } o añade una carpeta propia en Preajustes, en los ajustes de un panel Milkdrop, y vuelve a escanear
milkdrop-add-installed = Añadir los preajustes de { $folder }
presets-cream-of-the-crop = Cream of the Crop
presets-milkdrop-original = Milkdrop Original
presets-milkdrop-texture-pack = Milkdrop Texture Pack
milkdrop-packs-hint = Deja paquetes de preajustes como { presets-cream-of-the-crop }, { presets-milkdrop-original } o { presets-milkdrop-texture-pack } en esta carpeta o añade tus propias carpetas arriba, y vuelve a escanear
milkdrop-no-gl = Milkdrop no pudo arrancar.
milkdrop-thread-failed = zyv no pudo iniciar el hilo de renderizado de Milkdrop
milkdrop-still-starting = Milkdrop todavía está arrancando.
milkdrop-still-starting-detail = Esperando a que el controlador gráfico dé un contexto OpenGL.
milkdrop-no-frames = Milkdrop está en marcha, pero no ha llegado ningún fotograma.
milkdrop-no-frames-detail = Renderizando con { $renderer }, { $version }. La consola tiene los detalles.
milkdrop-favorite = Preajuste favorito
milkdrop-favorite-short = Favorito
milkdrop-favorited = En favoritos
milkdrop-favorites-only = Solo favoritos
    .description = Enumera solo los preajustes marcados como favoritos
milkdrop-rotation-favorites = Favoritos ({ $count })
milkdrop-no-favorites = Todavía no hay nada marcado, así que esto mezcla toda la colección. Marca un preajuste desde la lista, el menú del panel o la fila En pantalla.
milkdrop-reveal = Mostrar preajuste
milkdrop-reveal-short = Mostrar
milkdrop-current = Preajuste actual
    .description = El preajuste que se ve ahora
milkdrop-no-preset = Aún no hay nada cargado
milkdrop-color = Color
    .description = Cómo se encuentran los colores de la imagen con el tema: Preajuste conserva los del archivo, Tema los aclara con un tema claro, Paleta los pinta con el fondo y el acento del tema, Portada con el color de la portada en reproducción
milkdrop-color-preset = Preajuste
milkdrop-color-theme = Tema
milkdrop-color-palette = Paleta
milkdrop-color-cover = Portada
milkdrop-name-always = Mostrar siempre el nombre
    .description = Mantiene el nombre del preajuste en pantalla en lugar de mostrarlo solo al cambiar de preajuste
milkdrop-flip-horizontal = Voltear en horizontal
    .description = Refleja la imagen de izquierda a derecha
milkdrop-flip-vertical = Voltear en vertical
    .description = Refleja la imagen de arriba abajo
milkdrop-choose = Elegir preajuste
milkdrop-picker-title = Elegir preajuste
milkdrop-picker-backdrop = Fondo
milkdrop-picker-host = Eligiendo para { $host }
milkdrop-view-tree = Carpetas
milkdrop-view-grid = Cuadrícula
milkdrop-nested = Anidados
    .description = Incluye los preajustes de las subcarpetas
milkdrop-locate-current = Ir al activo
milkdrop-load-preset = Cargar preajuste
milkdrop-unfavorite = Quitar de favoritos
milkdrop-reveal-folder = Mostrar carpeta
milkdrop-show-controls = Mostrar controles
    .description = Muestra Anterior, Siguiente, Aleatorio y la estrella de favorito sobre la imagen mientras el puntero está en el panel
milkdrop-preset-ambient = Ambiente
milkdrop-preset-party = Fiesta
milkdrop-preset-browse = Explorar
milkdrop-preset-low-power = Bajo consumo

## mini- — Reproductor mini

mini-tip-back = Volver a la disposición completa
mini-tip-shrink = Reducir al reproductor mini

## model- — Modelos de análisis

model-summary-dsp-timbre-1 = Un extractor integrado y rápido que describe el timbre y la sonoridad a partir de la propia señal
model-summary-panns-cnn10 = Una red neuronal entrenada con sonidos cotidianos; más lenta, pero distingue mejor estilos e instrumentos

## oscilloscope- — Osciloscopio

oscilloscope-channels = Canales
    .description = Un trazo mezclado, ambos canales superpuestos o cada uno en su carril
oscilloscope-channels-mono = Mono
oscilloscope-channels-overlay = Superpuestos
oscilloscope-channels-split = Separados
oscilloscope-fill = Relleno
    .description = Sombrear el área entre el trazo y la línea central
oscilloscope-gain = Ganancia
    .description = Escala vertical del trazo
oscilloscope-gradient-mode = Modo de degradado
    .description = De dónde toma el trazo sus colores
oscilloscope-grid = Cuadrícula
    .description = Dibujar la retícula detrás del trazo
oscilloscope-hold-on-pause = Congelar en pausa
    .description = Mantiene la imagen fija en pausa en lugar de dejar que el trazo caiga plano
oscilloscope-line-width = Grosor de línea
    .description = Grosor del trazo
oscilloscope-persistence = Persistencia
    .description = Dejar que los fotogramas anteriores perduren como un resplandor que se apaga
oscilloscope-section-trace = Trazo
oscilloscope-trigger = Disparo
    .description = Empezar cada fotograma en un flanco de subida o bajada para fijar la onda
oscilloscope-trigger-falling = Bajada
oscilloscope-trigger-level = Nivel de disparo
    .description = Nivel que la señal debe cruzar para empezar un fotograma
oscilloscope-trigger-off = Desactivado
oscilloscope-trigger-rising = Subida
oscilloscope-window = Ventana
    .description = Milisegundos de sonido mostrados a lo ancho del panel
oscilloscope-preset-phosphor = Fósforo
oscilloscope-preset-sweep = Barrido
oscilloscope-preset-zoom = Zoom
oscilloscope-preset-stereo = Estéreo

## output- — Salida de audio

output-detail-badge = Distintivo
output-detail-compact = Compacto
output-detail-expanded = Ampliado
output-detail-label = Detalle
    .description = Cuánto muestra el panel: una insignia, una línea o todos los detalles
output-device-name = Nombre del dispositivo
    .description = Nombrar el dispositivo en uso en el titular
output-file-rate = Frecuencia del archivo
    .description = Indicar también la frecuencia propia del archivo cuando nada la convierte
output-mode-exclusive = Exclusivo
output-mode-shared = Compartido
output-no-output = Sin salida
output-nothing-playing = No suena nada
output-pick-another-device = Elige otro dispositivo o desactiva el modo exclusivo
output-headline-numbers = { $rate } Hz, { $channels } can., { $format }
output-headline = { $mode }, { output-headline-numbers }
output-headline-device = { $mode } en { $device }, { output-headline-numbers }
output-fell-back-to-shared = El modo exclusivo pasó a compartido: { $why }
output-replaygain-levelling = ReplayGain está nivelando este archivo en { $db } dB
output-replaygain-short = ReplayGain { $db } dB
output-rate-resampled = El archivo que suena está a { $rate } Hz y se remuestrea para el dispositivo
output-rate-resampled-short = Archivo a { $rate } Hz remuestreado
output-rate-native = El archivo que suena está a { $rate } Hz, así que nada lo remuestrea
output-rate-native-short = Archivo a { $rate } Hz, sin remuestreo
output-start-track-hint = Reproduce una pista para ver el formato que aceptó el dispositivo
output-title = Salida

## overlay- — Capa superpuesta

overlay-dim = Atenuación
    .description = Cuánto se oscurece el panel principal bajo la capa mostrada
overlay-title = Capa superpuesta
overlay-toggle = Alternar capa
    .description = Muestra u oculta el panel superpuesto

## pace- — Estimaciones de tiempo

pace-under-a-minute = menos de un minuto
pace-minutes =
    { $count ->
        [one] alrededor de un minuto
        [many] alrededor de { $count } de minutos
       *[other] alrededor de { $count } minutos
    }
pace-hours =
    { $count ->
        [one] alrededor de una hora
        [many] alrededor de { $count } de horas
       *[other] alrededor de { $count } horas
    }
pace-half-hours = alrededor de { $value } horas
pace-days =
    { $count ->
        [one] alrededor de un día
        [many] alrededor de { $count } de días
       *[other] alrededor de { $count } días
    }
pace-workers =
    { $count ->
        [one] { $count } hilo
        [many] { $count } de hilos
       *[other] { $count } hilos
    }

## panel- — Paneles: ajustes, menús y catálogo

panel-settings = Ajustes del panel
panel-settings-window-title = zyv - Ajustes de { $kind }
panel-menu-label = Panel
panel-save-as-preset = Guardar como preajuste
panel-rename = Cambiar nombre
    .description = Da a este panel un nombre propio
panel-rename-name = Nombre
panel-rename-note = Se muestra en la pestaña del panel; vacío vuelve al nombre integrado
panel-rename-hint-after = para cambiar el nombre
panel-rename-window-title = zyv - cambiar nombre de { $kind }
panel-save-preset-window-title = zyv - guardar { $kind } como preajuste
panel-was-closed = Este panel se cerró
panel-reset = Restablecer
    .description = Devuelve estos ajustes a sus valores predeterminados
panel-inverse = Inverso
panel-apply-song-theme = Aplicar tema de la canción
panel-page-appearance = Apariencia
panel-page-behavior = Comportamiento
panel-page-shader = Shader
panel-section-placement = Colocación
panel-section-size = Tamaño
panel-section-opacity = Opacidad
panel-section-frame = Marco
panel-section-colors = Colores
panel-section-font = Fuente
panel-section-slider = Control deslizante
panel-section-shader = Shader
panel-section-signals = Señales
panel-section-slots = Huecos
panel-awaiting-approval = Pendiente de aprobación
panel-size-off = Desactivado
panel-locked = Bloqueado
    .description = Fija este panel para que no se pueda arrastrar ni reordenar
panel-drag-anchor = Asa de arrastre
    .description = Arrastrar desde cualquier punto de este panel mueve su ventana, y los clics siguen llegando a sus controles; para diseños sin decoraciones de ventana
panel-slot-controls = Controles del hueco
    .description = Muestra los botones de las esquinas con los que este panel intercambia y quita los paneles que aloja
panel-min-width = Ancho mínimo
    .description = Impide que al cambiar el tamaño este panel quede más estrecho que esto
panel-max-width = Ancho máximo
    .description = Impide que este panel se estire más ancho que esto
panel-min-height = Alto mínimo
    .description = Impide que al cambiar el tamaño este panel quede más bajo que esto
panel-max-height = Alto máximo
    .description = Impide que este panel se estire más alto que esto
panel-own-opacity = Opacidad propia
    .description = Da a este panel una opacidad de superficie propia en lugar de la general de la aplicación
panel-surface-opacity = Opacidad de la superficie
    .description = Cuán opaca es la superficie de este panel
panel-margin = Margen
    .description = El espacio que este panel deja fuera de su marco, por cada lado
panel-padding = Relleno
    .description = El espacio dentro del borde de este panel, sobre su propio fondo, por cada lado
panel-rounding = Redondeo
    .description = Cuán redondeadas son las esquinas de este panel
panel-border = Borde
    .description = La línea trazada a lo largo de cada lado de este panel en el color del borde; 0 no dibuja ninguna
panel-side-top = { $label } (arriba)
panel-side-right = { $label } (derecha)
panel-side-bottom = { $label } (abajo)
panel-side-left = { $label } (izquierda)
panel-font = Fuente
    .description = El tipo de letra del panel; el predeterminado sigue la fuente de la aplicación
panel-font-size = Tamaño de fuente
    .description = El tamaño del texto de este panel, como proporción del tamaño de fuente de la aplicación
panel-slider-rounding = Redondeo del deslizador
    .description = Cuán redondeados son los extremos de los deslizadores de este panel
panel-slider-knob = Pomo del deslizador
    .description = Muestra un pomo redondo en los deslizadores de este panel
panel-surface-shader = Shader de superficie
    .description = Dibuja un shader sobre la superficie de este panel
panel-run-when-idle = Funcionar en reposo
    .description = Mantiene el shader en movimiento aunque no suene nada
panel-shader-is-scene = Este shader es una escena, así que llena el panel en lugar de dibujarse encima
    .description = Se muestra cuando el shader del panel es una escena
panel-dock-back = Volver a acoplar
panel-pop-out = Desacoplar
panel-close = Cerrar
panel-duplicate = Duplicar
panel-reveal-in-browser = Mostrar en el gestor de archivos
panel-play-next = Reproducir a continuación
panel-add-to-queue = Añadir a la cola
panel-add-to-playlist = Añadir a una lista de reproducción
panel-remove-bookmarks =
    { $count ->
        [one] Quitar marcador
        [many] Quitar { $count } de marcadores
       *[other] Quitar { $count } marcadores
    }
panel-favourite-add = Añadir a favoritos
panel-favourite-remove = Quitar de favoritos
    .description = Desmarca como favoritas las pistas elegidas
panel-copy = Copiar
panel-copy-title = Copiar título
panel-copy-artist = Copiar artista
panel-copy-album = Copiar álbum
panel-copy-filename = Copiar nombre de archivo
panel-copy-path = Copiar ruta
panel-copy-link = Copiar enlace
panel-open-in-browser = Abrir en el navegador
panel-link-missing = No tiene página web
panel-link-failed = No se pudo obtener el enlace
panel-catalog-custom-controls = Controles personalizados
panel-title-custom-controls = Controles personalizados
panel-controls-unconfigured = Aún sin configurar
panel-page-layout = Disposición
panel-page-view = Vista
panel-page-content = Contenido
panel-page-source = Fuente
panel-page-bindings = Vínculos
panel-page-emitters = Emisores
panel-page-forces = Fuerzas
panel-page-scene = Escena
panel-title-library = Biblioteca
panel-title-album-grid = Cuadrícula de álbumes
panel-catalog-album-carousel = Carrusel de álbumes
panel-catalog-artist-grid = Cuadrícula de artistas
panel-catalog-biography = Biografía
panel-catalog-cover-art = Portada
panel-catalog-drawer = Cajón
panel-catalog-eq-widget = Widget de ecualizador
panel-catalog-filter = Filtro
panel-catalog-folder-tree = Árbol de carpetas
panel-catalog-genre-grid = Cuadrícula de géneros
panel-catalog-health-widget = Widget de salud
panel-catalog-group-application = Aplicación
panel-catalog-group-arrangement = Organización
panel-catalog-group-catalogue = Catálogo
panel-catalog-group-controls = Controles
panel-catalog-group-details = Detalles
panel-catalog-group-experimental = Experimental
panel-catalog-group-plugins = Complementos
    .description = Paneles que aportan los complementos
panel-catalog-group-visualizers = Visualizadores
panel-catalog-group-widgets = Widgets
panel-catalog-history = Historial
panel-catalog-bookmarks = Marcadores
panel-catalog-stations = Emisoras
panel-catalog-menu = Menú
panel-catalog-metadata = Metadatos
panel-catalog-oscilloscope = Osciloscopio
panel-catalog-overlay = Capa superpuesta
panel-catalog-particles = Partículas
panel-catalog-playlists = Listas de reproducción
panel-catalog-queue = Cola
panel-catalog-queue-widget = Widget de cola
panel-catalog-seek = Barra de progreso
panel-catalog-slide = Diapositivas
panel-catalog-spectrogram = Espectrograma
panel-catalog-spectrum = Espectro
panel-catalog-stats-widget = Widget de estadísticas
panel-catalog-status = Estado
panel-catalog-track-info = Información de la pista
panel-catalog-vu-meter = Vúmetro
panel-catalog-waveform = Forma de onda
panel-catalog-window-controls = Controles de ventana
panel-columns-description = Qué columnas de pista se muestran
panel-headings = Encabezados
    .description = Cómo se ven los encabezados de la lista: desactivados, compactos o ampliados
panel-jump-to-playing = Ir a lo que suena
panel-menu-display = Visualización
panel-title-artists = Artistas
panel-title-genres = Géneros
panel-title-oscilloscope = Osciloscopio
panel-title-particles = Partículas
panel-title-playback = Reproducción
panel-title-seek = Barra de progreso
panel-title-shader = Shader
panel-title-spectrogram = Espectrograma
panel-title-spectrum = Espectro
panel-title-theme-toggle = Cambio de tema
    .description = Un botón que alterna entre el tema claro y el oscuro
panel-title-track-info = Información de la pista
panel-title-volume = Volumen
panel-title-vu = Vúmetro
panel-title-waveform = Forma de onda
panel-approve = Aprobar
    .description = Confía en el código de este shader y deja que se ejecute
panel-turn-off = Desactivar
panel-new-playlist = Nueva lista de reproducción...
panel-edit-tags = Editar etiquetas...
panel-edit-cover = Editar portada...
panel-rename-files = Cambiar nombre de archivos...
panel-convert = Convertir...
panel-catalog-drag-anchor = Asa de arrastre
panel-catalog-spacer = Espaciador
panel-title-art-view = Carrusel de álbumes
panel-title-artist-grid = Cuadrícula de artistas
panel-title-genre-grid = Cuadrícula de géneros
panel-title-biography = Biografía
panel-title-cover-art = Portada
panel-title-drag-anchor = Asa de arrastre
panel-title-drawer = Cajón
panel-title-eq-widget = Widget de ecualizador
panel-title-filter = Filtro
panel-title-folder-tree = Árbol de carpetas
panel-title-group = Grupo
panel-title-history = Historial
panel-title-lyrics = Letra
panel-title-menu = Menú
panel-title-metadata = Metadatos
panel-title-output = Salida
panel-title-overlay = Capa superpuesta
panel-title-playlists = Listas de reproducción
panel-title-queue = Cola
panel-title-queue-widget = Widget de cola
panel-title-search = Búsqueda
panel-title-slide = Diapositivas
panel-title-spacer = Espaciador
panel-title-stats-widget = Widget de estadísticas
panel-title-vu-meter = Vúmetro
panel-title-window-controls = Controles de ventana
panel-title-bookmarks = Marcadores
panel-title-health-widget = Widget de salud
panel-title-stations = Emisoras
panel-title-status = Estado
panel-title-milkdrop = Milkdrop
panel-catalog-source-browser = Fuentes externas
    .description = Paneles para explorar las fuentes externas
panel-title-source-browser = Fuentes externas
panel-stop-keeping = Dejar de guardar { $title }
panel-stop-keeping-failed = No se pudo dejar de guardar { $title }

## particles- — Partículas

particles-add-emitter = Añadir emisor
particles-aim = Orientación
particles-aim-fixed = Fija
particles-aim-outward = Hacia fuera
particles-burst = Ráfaga
particles-color = Color
particles-cone = Cono
particles-direction = Dirección
    .description = Hacia dónde tira la gravedad (0° es arriba, 180° abajo)
particles-drag = Rozamiento
    .description = Lo rápido que se frenan las partículas al moverse
particles-drift = Deriva
    .description = Qué tan rápido se mueve la propia turbulencia
particles-edit-emitters = Editar emisores
particles-emitter-label = Emisor { $index }
particles-emitter-enabled = Activo
particles-emitter-target = Destino del emisor
particles-emitters-empty = Aún no hay emisores. Añade uno para poner en marcha el campo.
particles-glow = Resplandor
    .description = Dar a cada partícula un halo suave
particles-gravity = Gravedad
particles-gravity-strength = Intensidad de la gravedad
    .description = Con qué fuerza tira la gravedad de las partículas en la dirección elegida
particles-height = Alto
particles-hold-on-pause = Congelar en pausa
    .description = Congela la escena mientras la reproducción está en pausa
particles-length = Longitud
    .description = La longitud de la línea del emisor, como proporción del panel
particles-lifetime = Vida
particles-position-x = Posición X
particles-position-y = Posición Y
particles-radius = Radio
particles-rate = Tasa
particles-rotation = Rotación
particles-round-particles = Partículas redondas
    .description = Dibujar las partículas como puntos en lugar de cuadrados
particles-scale = Escala
    .description = Qué tamaño tiene un remolino de la turbulencia
particles-section-emitters = Emisores
particles-section-medium = Medio
particles-section-particles = Partículas
particles-shape = Forma
particles-shape-box = Caja
particles-shape-line = Línea
particles-shape-point = Punto
particles-shape-ring = Anillo
particles-size = Tamaño
particles-speed = Velocidad
particles-trigger = Disparo
particles-trigger-continuous = Continuo
particles-turbulence = Turbulencia
particles-turbulence-drift = Deriva de la turbulencia
particles-turbulence-scale = Escala de la turbulencia
particles-turbulence-strength = Intensidad de la turbulencia
    .description = Con cuánta fuerza la turbulencia a la deriva empuja las partículas
particles-width = Ancho
particles-preset-fountain = Fuente
particles-preset-snowfall = Nevada
particles-preset-embers = Brasas
particles-preset-starburst = Estallido
particles-preset-swarm = Enjambre

## pass- — Pasadas de análisis

pass-acoustic-body = Cada pista se descodifica y { $model } la describe, para poder encontrar pistas parecidas y mezclarlas juntas. { $lands }
pass-acoustic-lands-database = Las descripciones se guardan en la base de datos de la biblioteca; los archivos no se tocan.
pass-acoustic-lands-tags = Las descripciones se escriben en las etiquetas de los archivos además de en la base de datos de la biblioteca.
pass-acoustic-no-weights = { $model } aún no se ha descargado, así que no hay con qué describir las pistas. Descárgalo, o elige un archivo de pesos propio, en la página Modelos de ML.
pass-acoustic-title =
    { $count ->
        [one] ¿Analizar { $count } pista?
        [many] ¿Analizar { $count } de pistas?
       *[other] ¿Analizar { $count } pistas?
    }
pass-analyze = Analizar
pass-estimate-at = { $estimate } con { $workers_phrase }.
pass-estimate-button = Estimar
pass-estimating = Estimando...
pass-measure = Medir
pass-no-estimate = Todavía no se ha ejecutado nada en este equipo, así que no hay estimación. Estimar cronometra unas pocas pistas y calcula el resto a partir de ellas.
pass-replaygain-body = Cada archivo se descodifica y se mide para que suene a la sonoridad con la que se masterizó. Los álbumes se miden enteros cuando a todas sus pistas les falta la ganancia. { $lands }
pass-replaygain-lands-database = Las ganancias se guardan en la base de datos de la biblioteca; los archivos no se tocan.
pass-replaygain-lands-tags = Las ganancias se escriben en las etiquetas de los archivos.
pass-replaygain-title =
    { $count ->
        [one] ¿Medir { $count } pista?
        [many] ¿Medir { $count } de pistas?
       *[other] ¿Medir { $count } pistas?
    }
pass-tempo-body = Cada pista sin tempo en sus etiquetas se descodifica y se mide su pulso. Los tempos se guardan en la base de datos de la biblioteca; los archivos no se tocan.
pass-tempo-retry-body = Se vuelven a intentar las pistas cuyo pulso no se pudo medir la última vez.
pass-tempo-retry-title =
    { $count ->
        [one] ¿Volver a escuchar { $count } pista rechazada?
        [many] ¿Volver a escuchar { $count } de pistas rechazadas?
       *[other] ¿Volver a escuchar { $count } pistas rechazadas?
    }
pass-tempo-title =
    { $count ->
        [one] ¿Averiguar el tempo de { $count } pista?
        [many] ¿Averiguar el tempo de { $count } de pistas?
       *[other] ¿Averiguar el tempo de { $count } pistas?
    }
pass-timing = Cronometrando algunas pistas...
pass-timing-failed = No se pudo cronometrar esta biblioteca: { $error }
pass-fill = Completar
pass-sortnames-body = Cada artista se busca en MusicBrainz para obtener la grafía latina con la que se archiva. El servicio admite una petición por segundo, lo que marca el ritmo. Las respuestas van a la base de datos de la biblioteca; los archivos nunca se tocan.
pass-sortnames-scope-all = Buscar también los nombres que ya se archivan en alfabeto latino
pass-romanize = Romanizar
pass-romanize-body = Los nombres en japonés, chino y coreano reciben una lectura latina para ordenar y buscar. Las lecturas van a la base de datos de la biblioteca; los archivos no se tocan.
pass-romanize-title =
    { $count ->
        [one] ¿Pasar { $count } nombre a letras latinas?
        [many] ¿Pasar { $count } de nombres a letras latinas?
       *[other] ¿Pasar { $count } nombres a letras latinas?
    }
pass-romanize-skips-kanji = { $kanji } de { $total } valores son kanji y se omitirán hasta que se instale el diccionario japonés. Consíguelo en Ajustes > Biblioteca.
pass-sortnames-title =
    { $count ->
        [one] ¿Buscar { $count } artista?
        [many] ¿Buscar { $count } de artistas?
       *[other] ¿Buscar { $count } artistas?
    }
pass-workers = Hilos
    .description = Cuántas pistas se procesan a la vez; con más se termina antes, pero se carga más el ordenador

## picker- — Selectores

picker-no-matches = Sin resultados
    .description = Se muestra cuando la búsqueda oculta todas las entradas
picker-choose-folder = Elegir una carpeta

## playback- — Controles de reproducción

playback-item-previous = Anterior
playback-item-seek-back = Retroceder
playback-item-play = Reproducir
playback-item-seek-forward = Avanzar
playback-item-next = Siguiente
playback-item-stop = Detener
playback-item-volume = Volumen
playback-item-loop = Repetir
playback-item-shuffle = Aleatorio
playback-item-continue = Continuar
playback-item-crossfade = Fundido
playback-item-random = Al azar
playback-item-stop-after = Parar tras
playback-item-ab-repeat = Repetición A-B
playback-item-favourite = Favorito
playback-item-rating = Valoración
playback-sleep-15 = Parar dentro de 15 minutos
playback-sleep-30 = Parar dentro de 30 minutos
playback-sleep-60 = Parar dentro de una hora
playback-sleep-90 = Parar dentro de 90 minutos
playback-sleep-off = Sin temporizador de apagado
playback-sleep-off-remaining = Cancelar el temporizador (quedan { $minutes } min)
playback-sleep-tip = Temporizador de apagado
playback-sleep-tip-remaining = Temporizador de apagado, quedan { $minutes } min
playback-buttons = Botones
    .description = Arrastra a lo largo de la barra para reordenar; arrastra entre las filas, o usa la x y el más de una ficha, para ocultar y mostrar
playback-continue-down-list = Seguir reproduciendo, lista abajo
playback-continue-off = Seguir reproduciendo desactivado
playback-continue-weighted = Seguir reproduciendo, antes lo nunca oído
playback-crossfade-inside-albums = Dentro de álbumes
playback-crossfade-off = Fundido desactivado
playback-crossfade-tip = Fundido de { $length }
playback-highlight-circle = Círculo
playback-highlight-square = Cuadrado
playback-hold-draw = { $tip }. Mantén pulsado para elegir el sorteo
playback-hold-length = { $tip }. Mantén pulsado para elegir la duración
playback-ab-clear = Quitar A-B
playback-ab-set-a = Fijar A
playback-ab-set-b = Fijar B
playback-ab-tip-a = A en { $a }. Pulsa otra vez para marcar B
playback-ab-tip-looping = Repitiendo de { $a } a { $b }
playback-ab-tip-off = Marca el inicio del tramo que quieres repetir
playback-hold-order = { $tip }. Mantén pulsado para elegir el orden
playback-loop-off = Repetición desactivada
playback-loop-queue = Repetir la cola
playback-loop-track = Repetir esta pista
playback-menu-ab-repeat = Botón de repetición A-B
playback-menu-continue = Botón de continuar
playback-menu-crossfade = Botón de fundido
playback-menu-favourite = Botón de favorito
playback-menu-random = Botón de pista al azar
playback-menu-rating = Estrellas de valoración
playback-menu-stop = Botón de detener
playback-menu-stop-after = Botón de parar tras
playback-menu-volume = Botón de volumen
playback-pause = Pausa
playback-play-highlight = Resaltado de reproducir
    .description = El relleno de acento del botón de reproducir: un círculo, un cuadrado suave o ninguno
playback-random-tip-random = Reproducir una pista al azar
playback-random-tip-similar = Reproducir una pista parecida a esta
playback-seek-back-tip = Retroceder 10 segundos
playback-seek-forward-tip = Avanzar 10 segundos
playback-shuffle-off = Aleatorio desactivado
playback-shuffle-on = Aleatorio activado, orden { $order }
playback-stop-after-armed = Parar tras esta pista, preparado
playback-stop-after-tip = Parar tras esta pista
playback-stop-tip = Detener y descargar la pista
playback-volume-tip-muted = Activar sonido, { $percent } %. Clic derecho para el deslizador
playback-volume-tip-unmuted = Silenciar, { $percent } %. Clic derecho para el deslizador
playback-preset-minimal = Mínimo
playback-preset-practice = Práctica
playback-preset-discovery = Descubrimiento

## player- — Reproductor

player-stream-refused = Se omitió una pista: { $reason }
player-stream-unreachable = No se pudo conectar con { $name }: { $reason }

## playlist- — Crear lista de reproducción

playlist-create-not-savable = Ponle nombre a la lista para guardarla
playlist-create-placeholder = Nombre de la lista
playlist-create-rename-title = Cambiar nombre de la lista
playlist-create-title = Nueva lista de reproducción
playlist-create-window-title = zyv - { $verb }

## playlists- — Panel de listas de reproducción

playlists-art-description = El mosaico de portada de los encabezados ampliados
playlists-line-height-description = Una línea de encabezado; se dibuja dentro de las filas que ya tiene el bloque, así que encoger una línea abre espacio en lugar de agrandar el bloque
playlists-meta-line = Línea de datos
playlists-meta-line-description = Lo que muestra la segunda fila debajo, de la misma manera
playlists-name-line = Línea del nombre
playlists-name-line-description = Lo que muestra la primera fila del encabezado, de izquierda a derecha; un espaciador o un separador divide los lados
playlists-columns = Qué columnas de pista se muestran junto al título
playlists-delete = Eliminar lista
playlists-edit-query = Editar consulta...
playlists-empty = Aún no hay listas; añade pistas o usa Nueva lista de reproducción
playlists-export-tooltip = Exportar lista
playlists-export-failed = No se pudo guardar el archivo: { $reason }
playlists-headings = Encabezados
    .description = Cómo se ven los encabezados de las listas
playlists-import-tooltip = Importar lista
playlists-import = Importar lista...
playlists-imported-fallback = Importada
playlists-new = Nueva lista de reproducción...
playlists-new-smart = Nueva lista inteligente...
playlists-refuse-drag-out = Las pistas de una lista inteligente no se pueden arrastrar fuera
playlists-refuse-edit-query = Edita la consulta para cambiar lo que contiene una lista inteligente
playlists-refuse-smart-source = Una lista inteligente toma sus pistas de su consulta
playlists-remove =
    { $count ->
        [one] Quitar de la lista
        [many] Quitar { $count } de la lista
       *[other] Quitar { $count } de la lista
    }
playlists-rename = Cambiar nombre...
playlists-reverse-tooltip = Invertir el orden
playlists-title = Listas de reproducción
playlists-preset-albums = Álbumes
playlists-preset-classic = Clásico
playlists-preset-covers = Portadas
playlists-preset-minimal = Mínimo

## plugin- — Complementos

plugin-action-run = Ejecutar
plugin-action-done = { $action } ha terminado
plugin-action-failed = { $action } ha fallado
plugin-action-stopped = { $action } se ha detenido
plugin-action-show-in-folder = Mostrar en la carpeta
plugin-action-open-link = Abrir enlace
plugin-action-by-client = { $action }, ejecutado por un cliente MCP

## position- — Posición

position-bound-streaming = No disponible durante la transmisión

## preset- — Preajustes

preset-save = Guardar preajuste
preset-save-name = Nombre del preajuste
preset-save-replaces = Sustituye el preajuste que este espacio de trabajo ya llama { $name }
preset-save-hint-after = para guardar
preset-back-from = Vuelve a añadirlo desde
preset-back-add-panel = Añadir panel
preset-back-then = y después
preset-back-presets = Preajustes
preset-back-tail = en cualquier menú de panel. Los preajustes pertenecen solo a este espacio de trabajo; otro espacio de trabajo no los tendrá.
preset-back-tail-global = en cualquier menú de panel. Los preajustes globales aparecen en todos los espacios de trabajo.
preset-group-builtin = Integrados
preset-group-global = Globales
preset-group-workspace = Este espacio de trabajo
preset-group-other = De { $workspace }
preset-none-for-kind = Aún no hay preajustes para este panel
preset-reset = Restablecer
preset-save-scope = Guardar en
    .description = Los preajustes globales aparecen en todos los espacios de trabajo y llevan sus shaders consigo
preset-scope-workspace = Este espacio de trabajo
preset-scope-global = Global
preset-save-replaces-global = Sustituye el preajuste global que ya se llama { $name }

## query- — Búsqueda de los paneles

query-search = Buscar
query-search-box = Cuadro de búsqueda
    .description = Muestra el cuadro de búsqueda; la consulta solo se aplica mientras está visible
query-source = Origen de la búsqueda
    .description = Sigue la consulta compartida, filtra con el cuadro propio de este panel o muestra lo que otro panel tiene seleccionado
query-source-shared = Compartida
query-source-own = Propia
query-source-selection = Selección
query-show-search-box = Mostrar cuadro de búsqueda
    .description = Muestra el cuadro de búsqueda propio del panel
query-own-query = Consulta propia
query-shared-query = Consulta compartida

## queue- — Cola

queue-clear = Vaciar la cola
queue-empty = La cola está vacía
queue-headings = Encabezados
    .description = Cómo se ven los encabezados de la cola
queue-play-now = Reproducir ahora
    .description = Reproduce esta entrada ahora
queue-remove =
    { $count ->
        [one] Quitar de la cola
        [many] Quitar { $count } de la cola
       *[other] Quitar { $count } de la cola
    }
queue-title = Cola
queue-preset-albums = Álbumes
queue-preset-detailed = Detallada
queue-widget-always-modal = Abrir siempre como ventana modal
    .description = Abre la cola en una ventana modal cada vez, en lugar de saltar a un panel de cola ya abierto
queue-widget-clear-queue = Vaciar la cola
queue-widget-more = +{ $count } más
queue-widget-open-on-click = Abrir la cola al hacer clic
    .description = Haz clic en el widget para saltar a un panel de cola abierto, o abrir la cola en una ventana si no hay ninguno
queue-widget-section-click = Clic
queue-widget-title = Widget de cola
queue-widget-up-next = A continuación

## quick- — Reproducción rápida

quick-play-comfortable-rows = Filas holgadas
    .description = Dar más altura a cada resultado
quick-play-cover = Portada
    .description = Mostrar una miniatura de la portada a la izquierda de cada resultado
quick-play-duration = Duración
    .description = Mostrar la duración de cada resultado a la derecha
quick-play-search-placeholder = Buscar en la biblioteca
quick-play-subtitle = Subtítulo
    .description = Mostrar el artista y el álbum debajo de cada resultado
quick-play-syntax-absent = Filas sin ningún valor
    .example = -year
quick-play-syntax-exclude = Todo menos las coincidencias
    .example = -genre:rock
quick-play-syntax-field = Fija un campo; pon entre comillas un valor con espacios
    .example = artist:"Cobalt Fox"
quick-play-syntax-free = Busca en título, artista, artista del álbum, álbum o género
    .example = cobalt fox
quick-play-syntax-numeric = Compara un número; plays:0 y added:<90d funcionan igual
    .example = rating:>=4
quick-play-syntax-title = Sintaxis de búsqueda
quick-play-syntax-year = Cifras, así que un prefijo abarca toda la década
    .example = year:199
quick-play-tag-album = Álbum
quick-play-tag-artist = Artista

## route- — Rutas de señales

route-header = Ruta
route-signal = Señal
    .description = Qué señal compartida sigue esta ruta; lo que se ajusta aquí vale para todas las rutas que la usan
route-new-signal = Nueva señal
route-shared-note = Compartido por todas las rutas de esta señal
route-signal-gone = La señal de esta ruta ya no existe; el control mantiene el valor de su deslizador hasta que elijas otra arriba.
route-range-note = Rango solo para este parámetro
route-quiet = Silencio
    .description = Lo que marca el control en silencio, como proporción de su propio ajuste
route-loud = Fuerte
    .description = Lo que marca con la señal al máximo; 100 % es el valor propio del control, por debajo de Silencio modula hacia abajo
route-slot = Ranura
    .description = Cuál de las dieciséis ranuras de señal del shader llena esta ruta
route-slot-quiet-description = Lo que marca la ranura en silencio
route-slot-loud-description = Lo que marca con la señal al máximo; por debajo de Silencio, la ranura va al revés
route-slot-signal-description = Qué señal compartida sigue esta ruta
route-slot-signal-gone = La señal de esta ruta ya no existe; la ranura marca cero hasta que elijas otra.
route-add = Añadir ruta
    .description = Vincula esta ranura a una señal
route-unrouted = Sin ruta
route-nothing-routed = Nada enrutado: cada ranura lee cero hasta que una ruta le dé una señal. Un shader puede nombrar sus ranuras con comentarios `// @slot 0: bass` y los nombres aparecen aquí.
route-all-slots-routed = Las dieciséis ranuras tienen ruta. Lleva una a otra ranura o elimínala para añadir otra.
route-pick-slot = Elige una ranura
route-pick-signal = Elige una señal
route-no-signal = sin señal
route-no-signals-yet = Aún no hay señales que seguir. Crea una y aparecerá aquí; mientras tanto, la ranura marca cero.
route-open-signals = Abrir señales
route-create-signal = Crear nueva señal

## search- — Búsqueda avanzada

search-seed-caption = { $source }: { $count }
search-window-title = zyv - Búsqueda avanzada
search-chips-below = Debajo
search-chips-inline = En línea
search-filter-chips = Fichas de filtro
search-placeholder = Buscar en la biblioteca

## seek- — Barra de progreso

seek-item-elapsed = Transcurrido
seek-item-strip = Barra
seek-item-ending = Final
seek-item-duration = Duración
seek-ending = Final
    .description = Cuenta atrás del tiempo restante o muestra la duración completa
seek-ending-remaining = Restante
seek-ending-total = Total
seek-playhead = Cabezal
    .description = Ocupa toda la altura de la barra, se ciñe a la línea o se oculta
seek-playhead-full = Completo
seek-playhead-line = Línea
seek-playhead-max-height = Alto máximo del cabezal
    .description = Limita el cabezal completo, centrado en la línea; 0 llena el panel
seek-playhead-off = Desactivado
seek-playhead-width = Ancho del cabezal
    .description = La anchura del marcador de posición que avanza
seek-rounding = Redondeo
    .description = El radio de las esquinas de la línea, hasta una píldora a la mitad del grosor
seek-scrobble-marker = Marca de scrobble
    .description = Una línea fina donde la pista cuenta como enviada a Last.fm
seek-bookmarks = Marcadores
    .description = Los marcadores de la pista en curso como cuñas bajo la línea: haz clic en uno para saltar allí, clic derecho para editarlo
seek-show-timings = Mostrar tiempos
seek-dash-length = Longitud del trazo
    .description = La longitud del guion del tramo previo, con un hueco del mismo tamaño después
seek-lead-in = Margen del búfer
    .description = Cómo se dibuja la parte del búfer de una emisora que aún no se ha llenado, el tramo a la izquierda de la cinta
seek-lead-in-dashed = Discontinuo
seek-lead-in-faint = Tenue
seek-lead-in-hidden = Oculto
seek-lead-in-sweep = Barrido del margen
    .description = Un degradado que recorre la parte aún sin llenar, como el de una barra de carga
seek-section-live = En directo
seek-thickness = Grosor
    .description = La altura de la línea de la pista
seek-preset-hairline = Línea fina
seek-preset-stacked = Apilado
seek-preset-pill = Píldora

## settings- — Ventana de ajustes y sus páginas

settings-language = Idioma
    .description = El idioma de todas las ventanas, menús y mensajes
    .keywords = idioma lengua traducción región
settings-language-system = (Idioma del sistema)
settings-language-search = Buscar idiomas
    .description = Escribe para acotar la lista de idiomas
settings-window-title = zyv - Ajustes
settings-search-no-matches = Nada coincide con «{ $text }»
    .description = Se muestra cuando ningún ajuste coincide con la búsqueda
settings-search-scope = Buscar solo en la página abierta
    .description = Limita la búsqueda a la página que está abierta
settings-page-appearance = Apariencia
settings-page-application = Aplicación
settings-page-audio = Audio
settings-page-development = Desarrollo
settings-page-integrations = Integraciones
settings-page-keymap = Atajos de teclado
settings-page-library = Biblioteca
settings-page-mcp = MCP
settings-page-ml-models = Modelos de ML
settings-page-playback = Reproducción
settings-page-plugins = Complementos
settings-page-providers = Proveedores
settings-page-radio = Radio
settings-page-shader = Shader
settings-page-storage = Almacenamiento
settings-page-workspace = Espacio de trabajo
settings-appearance-backdrop-all-windows = Todas las ventanas
    .description = Deja que el fondo se vea también a través de las ventanas secundarias, no solo de la principal
settings-appearance-backdrop-strength = Intensidad del fondo
    .description = Con qué intensidad se ve el fondo de escritorio detrás de los paneles
settings-appearance-milkdrop-beat-sensitivity = Sensibilidad al ritmo
    .description = Con qué facilidad el fondo detecta un golpe; los valores altos reaccionan a golpes más suaves
settings-appearance-milkdrop-color = Color
    .description = De dónde toma el fondo sus colores: el preajuste, el tema, la paleta o la portada que suena
settings-appearance-milkdrop-duration = Duración del preajuste
    .description = Cuánto dura cada preajuste antes de que el fondo pase al siguiente
settings-appearance-milkdrop-enabled = Fondo Milkdrop
    .description = Dibuja un visual de Milkdrop detrás de toda la ventana mientras suena música
settings-appearance-milkdrop-error-title = No se pudo iniciar el fondo Milkdrop
settings-appearance-milkdrop-fade-duration = Tiempo de fundido
    .description = Cuánto tarda el fondo en desvanecerse al pausar o detener y en volver al reproducir
settings-appearance-milkdrop-flip-horizontal = Voltear en horizontal
    .description = Refleja el fondo de izquierda a derecha
settings-appearance-milkdrop-flip-vertical = Voltear en vertical
    .description = Refleja el fondo de arriba abajo
settings-appearance-milkdrop-fps = Fotogramas por segundo
    .description = Cuántos fotogramas por segundo dibuja el fondo; menos cuesta menos
    .keywords = fotogramas fps fluidez velocidad
settings-appearance-milkdrop-hard-cuts = Cortes bruscos
    .description = Deja que un golpe fuerte pase directamente al siguiente preajuste
settings-appearance-milkdrop-idle = En reposo
    .description = Qué hace el fondo mientras la reproducción está en pausa o detenida
settings-appearance-milkdrop-locked = Bloquear preajuste
    .description = Se queda en el preajuste actual en lugar de pasar al siguiente
settings-appearance-milkdrop-preset = Preajuste
    .description = El preajuste que muestra ahora el fondo; elige otro o márcalo como favorito
settings-appearance-milkdrop-rotation = Rotación
    .description = Qué preajustes recorren Siguiente, Anterior y el cambio temporizado
settings-appearance-milkdrop-scale = Escala de renderizado
    .description = La resolución a la que se renderiza el fondo, como proporción de la ventana; menos es más barato
settings-appearance-milkdrop-strength = Intensidad
    .description = Cuán opaco es el fondo sobre el fondo de la ventana
settings-appearance-border = Borde
    .description = El ancho de borde que heredan todos los paneles, por cada lado
settings-appearance-chrome-side = Lado de los botones de ventana
    .description = En qué extremo de la barra de título propia de zyv van los botones; se dibuja donde el compositor no decora una ventana y en las ventanas secundarias sin marco
settings-appearance-chrome-side-left = Izquierda
    .description = Pone los botones de ventana en el extremo izquierdo de la barra de título
settings-appearance-chrome-side-right = Derecha
    .description = Pone los botones de ventana en el extremo derecho de la barra de título
settings-appearance-chrome-style = Estilo de los botones de ventana
    .description = Cómo se dibujan los botones de la barra de título propia de zyv; se dibuja donde el compositor no decora una ventana y en las ventanas secundarias sin marco
settings-appearance-cjk-fonts-note = El texto en chino, japonés y coreano recurre a una fuente lenta. Instala un paquete de fuentes CJK: fonts-noto-cjk en Debian y Ubuntu, google-noto-sans-cjk-fonts en Fedora, noto-fonts-cjk en Arch, noto-sans-cjk-fonts en openSUSE
settings-appearance-cjk-fonts-title = No se encontró ninguna fuente CJK de grosor normal
settings-appearance-colors-locked-note = El tema según la canción está activado, así que la pista que suena dicta estos colores y al exportar se guardan. Desactívalo arriba para editarlos
settings-appearance-design-mode = Modo diseño
    .description = Desbloquea la disposición para poder mover, dividir y reorganizar los paneles
settings-appearance-font = Fuente
    .description = El tipo de letra de todo el texto del programa
settings-appearance-font-size = Tamaño de fuente
    .description = El tamaño base del texto a partir del cual se escalan todas las ventanas
    .keywords = texto escala zoom tamaño letra
settings-appearance-hide-menubar = Ocultar barra de menús
    .description = Oculta la barra de menús; pulsa Alt para recuperarla
settings-appearance-inverse-from-dark = Inverso del tema oscuro
    .description = Deriva la paleta de este tema de los colores del tema oscuro
settings-appearance-inverse-from-light = Inverso del tema claro
    .description = Deriva la paleta de este tema de los colores del tema claro
settings-appearance-keep-theme = Mantener el tema
    .description = Impide que el tema según la canción cambie entre el tema claro y el oscuro
settings-appearance-margin = Margen
    .description = El espacio que cada panel deja fuera de su marco, por cada lado
settings-appearance-os-decorations = Decoraciones del sistema
    .description = Usa la barra de título y el marco de ventana del propio escritorio
settings-appearance-bare-child-windows = Ventanas secundarias sin marco
    .description = Abre las ventanas secundarias, como los ajustes y los paneles desacoplados, sin barra de título
settings-appearance-child-titlebar = Barra de título de ventanas secundarias
    .description = Da a las ventanas secundarias sin marco una barra de título fina con botón de cerrar
settings-appearance-padding = Relleno
    .description = El espacio que cada panel deja entre su marco y su contenido, por cada lado
settings-appearance-palette-export = Exportar
    .description = Guarda los colores mostrados aquí en un archivo de paleta
settings-appearance-palette-import = Importar
    .description = Carga un archivo de paleta en el tema que se está editando
settings-appearance-panel-seams = Juntas de paneles
    .description = Dibuja separadores finos entre paneles vecinos
settings-appearance-resize-border = Borde de redimensionado
    .description = Permite cambiar el tamaño de las ventanas sin marco arrastrando sus bordes
settings-appearance-rounding = Redondeo
    .description = Cuán redondeadas son las esquinas de cada panel
settings-appearance-section-colors = Colores
    .description = La paleta del tema en uso, color a color
settings-appearance-section-frame = Marco
    .description = Márgenes, relleno, bordes y redondeo que heredan todos los paneles
settings-appearance-section-interface = Interfaz
    .description = Menús, botones de ventana y barras de título
settings-appearance-section-milkdrop = Fondo Milkdrop
    .description = Un visual de Milkdrop dibujado detrás de todo el programa mientras suena música
settings-appearance-section-theming = Temas
    .description = Claro u oscuro, y si la portada que suena tiñe los colores
settings-appearance-section-transparency = Transparencia
    .description = Cuánto del escritorio se ve a través de la ventana
settings-appearance-section-typography = Tipografía
    .description = La fuente y el tamaño del texto de todo el programa
settings-appearance-slider-knob = Pomo del deslizador
    .description = Muestra un pomo redondo en los deslizadores
settings-appearance-slider-rounding = Redondeo del deslizador
    .description = Cuán redondeados son los extremos de las pistas de los deslizadores
settings-appearance-song-theming = Tema según la canción
    .description = Tiñe los colores de acento a partir de la portada de la pista que suena
settings-appearance-surface-opacity = Opacidad de la superficie
    .description = Cuán opacas son las superficies de los paneles
settings-appearance-theme = Tema
    .description = Oscuro, claro o según el sistema. La paleta que muestra la aplicación es la que edita el editor de colores
    .keywords = oscuro claro modo colores tema
settings-appearance-theme-dark = Oscuro
    .description = Usa siempre la paleta oscura
settings-appearance-theme-light = Claro
    .description = Usa siempre la paleta clara
settings-appearance-theme-system = Sistema
    .description = Sigue el ajuste claro u oscuro del escritorio
settings-application-check-updates = Buscar actualizaciones
    .description = Busca una nueva versión de zyv al arrancar
settings-application-prerelease-updates = Incluir versiones candidatas
    .description = Ofrece las versiones candidatas, avances publicados antes de una versión para probarlos; una versión candidata siempre ve la siguiente de todos modos
settings-application-download-updates = Descargar actualizaciones
    .description = Descarga una nueva versión en segundo plano para que esté lista para instalar
settings-application-enable-ai = Activar funciones de IA
    .description = Activa la compatibilidad con MCP y las descargas de modelos; sus páginas se añaden a la barra lateral
settings-application-lock-panel-resize = Bloquear tamaño de paneles
    .description = Impide arrastrar las juntas entre paneles
settings-application-menu-entry = Entrada en el menú de aplicaciones
    .description = Un lanzador y asociaciones de archivos para esta AppImage, que siguen apuntando a donde esté el archivo
settings-application-portable-copying = Copiando datos...
    .description = Se muestra mientras los datos pasan entre la carpeta portátil y la habitual
settings-application-portable-mode = Modo portátil
    .description = Guarda ajustes, biblioteca y cachés en una carpeta zyv-data junto al ejecutable, para que el reproductor se mueva con sus datos. Al desactivarlo se vuelve a la carpeta del sistema y zyv-data se queda donde está
settings-application-portable-not-writable = No se puede escribir en la carpeta de la aplicación
    .description = Se muestra cuando no se puede activar el modo portátil porque la carpeta del programa es de solo lectura
settings-application-portable-restart-note = Se aplica en el próximo arranque; esta sesión sigue en su carpeta actual
settings-application-remain-in-tray = Quedarse en la bandeja
    .description = Al cerrar la ventana, zyv sigue sonando en la bandeja del sistema
settings-application-mini-on-top = Reproductor mini encima
    .description = Mantiene el reproductor mini por encima de las demás ventanas
settings-application-section-ai = IA
    .description = Compatibilidad con MCP y descargas de modelos
settings-application-section-control-socket = Socket de control
    .description = El socket local que usan otros programas para controlar zyv
settings-application-section-data = Datos
    .description = Dónde guarda zyv sus ajustes y su biblioteca
settings-application-section-desktop = Escritorio
    .description = Cómo se integra esta AppImage en el escritorio
settings-application-section-layout = Disposición
    .description = Cómo se comportan los paneles de la disposición
settings-application-section-startup = Arranque
    .description = Qué comprueba zyv al arrancar
settings-application-section-window = Ventana
    .description = Cómo se comportan la ventana principal y la mini
settings-application-socket-path = Ruta del socket
    .description = La ruta del socket de control; otros programas se conectan aquí para manejar zyv
settings-audio-broadcast-bitrate = Tasa de bits
    .description = Lo que gasta el codificador MP3 por segundo de emisión
settings-audio-broadcast-enable = Emitir a Icecast
    .description = Envía lo que suena a un servidor Icecast como emisión en directo
settings-audio-broadcast-host-placeholder = servidor icecast
settings-audio-broadcast-login = Acceso de la fuente
    .description = El usuario y la contraseña de fuente que espera el servidor
settings-audio-broadcast-mount = Punto de montaje
    .description = El punto de montaje que sintonizan los oyentes y el nombre que anuncia la emisión
settings-audio-broadcast-name-placeholder = Nombre de la emisión
settings-audio-broadcast-password-placeholder = Contraseña de la fuente
settings-audio-broadcast-port-invalid = { $text } no es un número de puerto de 0 a 65535, así que se usa el 8000 para llegar al servidor
settings-audio-broadcast-server = Servidor
    .description = El nombre de host y el puerto del servidor Icecast
settings-audio-broadcast-user-placeholder = source
settings-audio-crossfade = Fundido
    .description = Cuánto tarda una pista en fundirse con la siguiente; cero las reproduce sin pausas
settings-audio-equalizer-note = Da forma al sonido con las bandas del ecualizador, de graves a agudos
settings-audio-exclusive-mode = Modo exclusivo
    .description = Reserva el dispositivo de salida solo para zyv, para que nada más mezcle ni remuestree el sonido
settings-audio-fade-inside-albums = Fundido dentro de álbumes
    .description = Funde también las pistas de un mismo álbum, en lugar de reproducirlas sin pausas
    .keywords = fundido sin pausas transición encadenado
settings-audio-open-equalizer = Abrir ecualizador
    .description = Abre la ventana del ecualizador
settings-audio-output-buffer = Búfer de salida
    .description = Cuánto audio se pone en cola para el dispositivo; los búferes grandes evitan cortes, los pequeños responden antes
settings-audio-output-buffer-default = Predeterminado (10 ms)
    .description = Deja que la salida use su periodo habitual de 10 ms
settings-audio-output-device = Dispositivo
    .description = El dispositivo por el que suena zyv
    .description-default = El predeterminado del sistema sigue lo que tenga configurado el escritorio
    .description-linux = El modo exclusivo reserva una tarjeta directamente desde el núcleo, así que la lista muestra tarjetas de sonido y no las salidas del escritorio. Bluetooth y otros dispositivos del servidor de sonido no tienen tarjeta que reservar y solo aparecen con el modo exclusivo desactivado
    .description-other = La salida exclusiva necesita acceso directo a una tarjeta de sonido, y este sistema no lo ofrece; la lista muestra las salidas del escritorio
settings-audio-output-device-system-default = Predeterminado del sistema
    .description = Suena por el dispositivo que tenga configurado el escritorio
settings-audio-output-experimental-badge = Experimental
    .description = Marca una opción de salida que puede no funcionar en todos los dispositivos
settings-audio-output-experimental-tooltip = Esta opción aún es experimental y puede no funcionar con todos los dispositivos
settings-audio-output-format = Formato de salida
    .description = El formato de muestras que se envía al dispositivo
settings-audio-output-format-f32 = Coma flotante de 32 bits
settings-audio-output-format-s16 = Entero de 16 bits
settings-audio-output-format-s32 = Entero de 32 bits
settings-audio-output-format-widest = El más amplio que admita el dispositivo
settings-audio-output-issue-tooltip = La salida informó de un problema; consulta el estado de arriba
settings-audio-output-mode-exclusive = Exclusivo
settings-audio-output-mode-shared = Compartido
settings-audio-output-not-built = No disponible en esta compilación
    .description = Se muestra cuando esta compilación de zyv no admite la salida elegida
settings-audio-output-rate-follow = Seguir el archivo
    .description = Envía cada pista a su propia frecuencia de muestreo, sin remuestrear
settings-audio-output-sample-rate = Frecuencia de muestreo
    .description = La frecuencia a la que funciona el dispositivo; las pistas con otras frecuencias se remuestrean a ella
settings-audio-output-status-error-hint = Elige otro dispositivo o desactiva el modo exclusivo
settings-audio-output-status-error-title = Sin salida
settings-audio-output-status-idle-hint = La salida se abre cuando empieza la reproducción
settings-audio-output-status-idle-title = No suena nada
settings-audio-replaygain-level-by = Nivelar por
    .description = Iguala la sonoridad por pista, por álbum o nada
settings-audio-replaygain-measure-missing-button = Medir las que faltan
    .description = Mide las pistas que aún no tienen valores de ReplayGain
settings-audio-replaygain-measure-new = Medir archivos nuevos
    .description = Mide la sonoridad de los archivos a medida que entran en la biblioteca
settings-audio-replaygain-measuring-progress = Midiendo { $done } de { $total }
    .description = Hasta dónde ha llegado la medición de sonoridad
settings-audio-replaygain-measuring-start = Iniciando la medición...
    .description = Se muestra mientras la medición cuenta las pistas que medir
settings-audio-replaygain-mode-album = Álbum
settings-audio-replaygain-mode-off = Desactivado
settings-audio-replaygain-mode-track = Pista
settings-audio-replaygain-preamp = Preamplificación
    .description = Ganancia extra añadida sobre el ajuste de ReplayGain
    .keywords = ganancia sonoridad volumen refuerzo
settings-audio-replaygain-save = Guardar ganancias medidas
    .description = Adónde van las ganancias medidas: la base de datos de la biblioteca o las etiquetas de los propios archivos
settings-audio-replaygain-status-measured = Las { $total } pistas tienen ganancia; { $measured } se han medido
settings-audio-replaygain-status-tagged = Las { $total } pistas tienen ganancia en sus etiquetas
settings-audio-replaygain-untagged = Archivos sin etiquetar
    .description = La ganancia que se aplica a las pistas sin valores de ReplayGain
settings-audio-section-broadcast = Emisión
    .description = Emite lo que suena a un servidor Icecast
settings-audio-section-equalizer = Ecualizador
    .description = Ajuste del tono en las bandas de frecuencia
settings-audio-section-output = Salida
    .description = El dispositivo, el formato y la frecuencia por los que suena zyv
settings-audio-section-playback = Reproducción
    .description = Transporte, fundido y reproducción sin pausas
settings-audio-section-replaygain = ReplayGain
    .description = Nivelación de sonoridad a partir de ganancias medidas
settings-audio-transport = Transporte
    .description = Reproduce, pausa, avanza y elige una pista al azar desde aquí
settings-integrations-discord-enable = Activar Rich Presence
    .description = Muestra lo que escuchas en tu perfil de Discord
settings-integrations-discord-first-line = Primera línea
    .description = El patrón de la primera línea del estado, como el título
settings-integrations-discord-hover-line = Texto de la portada
    .description = El patrón del texto que aparece al pasar el puntero por la portada
settings-integrations-discord-line-off = Vacío, así que la tarjeta omite esta línea
settings-integrations-discord-line-preview = Vista previa: { $line }
    .description = Cómo se lee la línea con la pista que suena
settings-integrations-discord-second-line = Segunda línea
    .description = El patrón de la segunda línea del estado, como el artista y el álbum
settings-integrations-discord-show-lastfm = Mostrar botón de Last.fm
    .description = Añade un botón que enlaza a la pista en Last.fm
settings-integrations-discord-show-youtube = Mostrar botón de YouTube
    .description = Añade un botón que busca la pista en YouTube
settings-integrations-discord-status-line = Línea de estado
settings-integrations-discord-status-line-app = Nombre de la aplicación
settings-integrations-discord-status-line-first = Primera línea
settings-integrations-discord-status-line-second = Segunda línea
settings-integrations-ffmpeg-binary = Ejecutable de FFmpeg
    .description = El programa ffmpeg que se usa para convertir pistas; déjalo vacío para usar el que está en la ruta
settings-integrations-ffmpeg-fail-note = Comprueba la ruta o instala ffmpeg desde los paquetes de tu distribución
settings-integrations-ffmpeg-fail-title = ffmpeg no se ejecutó
settings-integrations-ffmpeg-missing-note = Convertir pistas requiere ffmpeg. Instálalo desde los paquetes de tu distribución o indica su ruta arriba
settings-integrations-ffmpeg-missing-note-flatpak = Convertir pistas requiere ffmpeg. Pon un ejecutable de ffmpeg en la carpeta de datos de zyv e indica su ruta arriba
settings-integrations-ffmpeg-missing-title = ffmpeg no está instalado
settings-integrations-ffmpeg-ok-note = ffmpeg funciona; se pueden convertir pistas
settings-integrations-ffmpeg-reveal = Mostrar carpeta de datos
    .description = Abre la carpeta de datos de zyv, donde va un ejecutable de ffmpeg incluido
settings-integrations-ffmpeg-test = Probar
    .description = Ejecuta una vez el programa ffmpeg para comprobar que funciona
settings-integrations-lastfm-api-key-row = Clave de API
    .description = La clave de API de tu propia aplicación de Last.fm, que se usa en lugar de la integrada
settings-integrations-lastfm-hearts =
    { $n ->
        [one] { $n } corazón
        [many] { $n } de corazones
       *[other] { $n } corazones
    }
    .description = Un recuento de pistas favoritas
settings-integrations-lastfm-import-loved = Importar pistas favoritas
    .description = Marca como favoritas en la biblioteca las pistas que marcaste con corazón en Last.fm
settings-integrations-lastfm-import-plays = Importar recuentos de reproducciones
    .description = Añade tus recuentos de reproducciones de Last.fm al historial de escuchas de la biblioteca
settings-integrations-lastfm-import-plays-button = Importar reproducciones
    .description = Empieza a importar los recuentos de reproducciones de Last.fm
settings-integrations-lastfm-intro-builtin = Conecta tu cuenta de Last.fm: autoriza a zyv en el navegador y las pistas reproducidas se enviarán como scrobbles
    .description = Cómo funciona la conexión con Last.fm
settings-integrations-lastfm-intro-custom = Conecta tu cuenta de Last.fm con tu propia clave de API y secreto: autoriza a zyv en el navegador y las pistas reproducidas se enviarán como scrobbles
    .description = Cómo funciona la conexión con Last.fm con tu propia clave de API
settings-integrations-lastfm-key-placeholder = Clave de API
settings-integrations-lastfm-love-failed = El último falló: { $error }
settings-integrations-lastfm-love-pending = { $hearts } pendientes de enviar
    .description = Pistas favoritas que aún no se han enviado a Last.fm
settings-integrations-lastfm-love-pending-failed = { $hearts } pendientes de enviar; último intento: { $error }
settings-integrations-lastfm-secret-placeholder = Secreto compartido
settings-integrations-lastfm-secret-row = Secreto compartido
    .description = El secreto compartido de tu propia aplicación de Last.fm
settings-integrations-lastfm-status-elsewhere = Conectado en otra instalación de zyv; cada una se autoriza con su propia identidad de API, así que conecta también esta
settings-integrations-librefm-intro = Conecta tu cuenta de Libre.fm: autoriza a zyv en el navegador y las pistas reproducidas se enviarán como scrobbles al superar el umbral
    .description = Cómo funciona la conexión con Libre.fm
settings-integrations-listenbrainz-get-token = Obtener token
    .description = Abre la página de ajustes de ListenBrainz donde se muestra tu token de usuario
settings-integrations-listenbrainz-intro = Pega el token de usuario de tu página de ajustes de ListenBrainz; las escuchas se envían cuando una reproducción supera el umbral
    .description = Cómo funciona la conexión con ListenBrainz
settings-integrations-listenbrainz-token-placeholder = Token
settings-integrations-listenbrainz-token-row = Token de usuario
    .description = El token de usuario que permite a zyv enviar escuchas a tu cuenta de ListenBrainz
settings-integrations-love-favourites = Corazón a los favoritos
    .description = Marca una pista con corazón en Last.fm cuando la marcas como favorita, y lo quita cuando la desmarcas
settings-integrations-scrobble-connect = Conectar
    .description = Autoriza a zyv en el navegador
settings-integrations-scrobble-disconnect = Desconectar
    .description = Olvida la cuenta; no se le envían más scrobbles
settings-integrations-scrobble-finish-connecting = Terminar la conexión
    .description = Termina cuando hayas autorizado a zyv en el navegador
settings-integrations-scrobble-reconnect = Volver a conectar
    .description = Autoriza de nuevo a zyv en el navegador
settings-integrations-scrobble-status-checking = Comprobando el token
settings-integrations-scrobble-status-confirming = Confirmando...
settings-integrations-scrobble-status-connected = Conectado como { $username }
settings-integrations-scrobble-status-failed = La conexión falló: { $error }
settings-integrations-scrobble-status-invalid = { $service } rechazó ese token
settings-integrations-scrobble-status-not-connected = Sin conectar
settings-integrations-scrobble-status-rejected = { $service } rechazó la sesión; vuelve a conectar
settings-integrations-scrobble-status-requesting = Solicitando un token...
settings-integrations-scrobble-status-waiting = Autoriza a zyv en el navegador y después termina la conexión
settings-integrations-scrobble-threshold = Umbral de scrobble
    .description = Cuánto de una pista tiene que sonar para que cuente como escucha
settings-integrations-scrobble-tracks = Enviar scrobbles
    .description = Envía las pistas que reproduces a los servicios conectados
settings-integrations-scrobble-working = Trabajando...
    .description = Esperando la respuesta del servicio
settings-integrations-section-conversion = Conversión
    .description = El programa ffmpeg que se usa para convertir pistas
settings-integrations-section-discord = Rich Presence de Discord
    .description = Muestra lo que suena en tu perfil de Discord
settings-integrations-section-lastfm = Last.fm
    .description = Scrobbles, pistas favoritas e importaciones de tu cuenta de Last.fm
settings-integrations-section-librefm = Libre.fm
    .description = Scrobbles a tu cuenta de Libre.fm
settings-integrations-section-listenbrainz = ListenBrainz
    .description = Escuchas enviadas a tu cuenta de ListenBrainz
settings-integrations-section-scrobbling = Scrobbling
    .description = Si se envían las pistas reproducidas a los servicios conectados, y cuándo
settings-integrations-subsonic-connect = Conectar
    .description = Comprueba la dirección y el acceso al servidor, y lee la biblioteca del servidor
settings-integrations-subsonic-credentials = Acceso
    .description = La cuenta en el servidor; la contraseña se guarda en accounts.json, nunca en settings.json
settings-integrations-subsonic-name = Nombre
    .description = El nombre con el que aparece este servidor en zyv; si se deja vacío, se usa su nombre de host
settings-integrations-subsonic-name-placeholder = Nombre
settings-integrations-subsonic-new = Nuevo servidor
    .description = Un servidor que aún no tiene nombre ni dirección
settings-integrations-subsonic-password-placeholder = Contraseña
settings-integrations-subsonic-remove = Quitar servidor
    .description = Olvida este servidor y quita sus pistas de la biblioteca
settings-integrations-subsonic-server = Servidor
    .description = La dirección del servidor Subsonic, como https://music.example.com
settings-integrations-subsonic-status-failed = No se pudo conectar con el servidor: { $error }
settings-integrations-subsonic-status-ok = Conectado a { $server }
settings-integrations-subsonic-sync-count =
    { $n ->
        [one] { $n } pista, última sincronización { $date }
        [many] { $n } de pistas, última sincronización { $date }
       *[other] { $n } pistas, última sincronización { $date }
    }
settings-integrations-subsonic-sync-failed = La sincronización falló: { $error }
settings-integrations-subsonic-sync-never = Nunca sincronizado
    .description = La biblioteca de este servidor aún no se ha leído
settings-integrations-subsonic-sync-now = Sincronizar ahora
    .description = Pregunta al servidor qué tiene y ajusta la biblioteca a ello; se quitan las pistas que ya no figuran
settings-integrations-subsonic-syncing = Sincronizando álbum { $done } de { $total }
    .description = Hasta dónde ha llegado la sincronización con el servidor
settings-integrations-subsonic-syncing-start = Sincronizando: pidiendo al servidor sus álbumes...
    .description = Se muestra mientras el servidor aún enumera sus álbumes, antes de saber cuántos son
settings-integrations-subsonic-url-placeholder = https://music.example.com
settings-integrations-subsonic-use = Usar este servidor
    .description = Lee su biblioteca y reproduce desde él; desactivado, sus pistas se quedan ocultas en la biblioteca
settings-integrations-subsonic-user-placeholder = Nombre de usuario
settings-keymap-clash = { $chord } también es { $other }; solo se activará uno de los dos
    .description = Se muestra cuando la combinación grabada ya está asignada a otro comando
settings-keymap-not-bound = Sin asignar
    .description = Se muestra para un comando que no tiene combinación
settings-keymap-recording = Pulsa las teclas
    .description = Se muestra mientras zyv espera la nueva combinación
settings-keymap-restore = Restaurar
    .description = Devuelve este comando a las teclas con las que viene
settings-keymap-restore-all = Restaurar todas las combinaciones
    .description = Devuelve todos los comandos a las teclas con las que vienen, incluidos los que ya no tienen fila en esta versión
settings-keymap-section-defaults = Valores predeterminados
    .description = Restaura las combinaciones de fábrica o deshace el último restablecimiento
settings-keymap-undo = Deshacer
    .description = Recupera las combinaciones que descartó el último restablecimiento
settings-keymap-undo-last = Deshacer el último restablecimiento
    .description = Recupera las combinaciones que descartó el último restablecimiento, de una fila o de todas
settings-library-acoustic-all-described = Las { $total } pistas están descritas por { $label }
    .description = Se muestra cuando todas las pistas tienen descripción acústica
settings-library-acoustic-auto = Describir archivos nuevos
    .description = Describe los archivos a medida que entran en la biblioteca
settings-library-acoustic-enable = Describir cómo suenan las pistas
    .description = Averigua cómo suena cada pista, para poder encontrar pistas parecidas y mezclarlas juntas
settings-library-acoustic-extractor = Extractor
    .description = Qué extractor describe las pistas: el integrado y rápido o un modelo descargado
settings-library-acoustic-extractor-model = Modelo
    .description = Describe las pistas con el modelo descargado elegido
settings-library-acoustic-fallback = Analizando
    .description = Se muestra en lugar del nombre del extractor cuando no lo tiene
settings-library-acoustic-partial = { $label } ha descrito { $done } de { $total } pistas
    .description = Se muestra mientras a algunas pistas aún les falta la descripción acústica
settings-library-acoustic-progress = { $running } va por { $done } de { $total }
    .description = Hasta dónde ha llegado la pasada acústica
settings-library-acoustic-progress-start = { $running }: averiguando qué falta...
    .description = Se muestra mientras la pasada acústica cuenta las pistas que le quedan por describir
settings-library-acoustic-save = Guardar descripciones
    .description = Adónde van las descripciones: la base de datos de la biblioteca o las etiquetas de los propios archivos
settings-library-add-folder = Carpeta...
    .description = Añade una carpeta de música a la biblioteca
settings-library-add-subsonic = Servidor Subsonic...
    .description = Añade un servidor Subsonic a la biblioteca
settings-library-col-source = Fuente
    .description = El encabezado de la columna de fuentes
settings-library-duplicates = Duplicados...
    .description = Busca pistas que están más de una vez en la biblioteca
settings-library-embed-button = Incrustar metadatos guardados...
    .description = Abre la ventana que escribe los metadatos guardados en los archivos
settings-library-exclude-col = Excluidos
settings-library-exclude-intro = Los archivos y carpetas que coinciden con estos patrones quedan fuera de la biblioteca. Un patrón sin barra coincide con un nombre en cualquier lugar; uno con barra se compara desde la raíz de cada carpeta de origen. No se distingue entre mayúsculas y minúsculas, y una carpeta que coincide se omite entera.
    .description = Qué hacen los patrones de exclusión y cómo coinciden
settings-library-exclude-invalid = No se puede leer ese patrón: { $reason }
    .description = Se muestra cuando no se puede leer un patrón de exclusión
settings-library-exclude-none = Nada excluido
settings-library-exclude-nudge = Vuelve a escanear para aplicar los patrones cambiados
    .description = Se muestra cuando los patrones de exclusión difieren de los que había al abrir la página
settings-library-exclude-placeholder = *.tmp o Live/**
settings-library-folder-col-albums = Álbumes
    .description = El encabezado de la columna de álbumes
settings-library-folder-col-size = Tamaño
    .description = El encabezado de la columna de tamaño
settings-library-folder-col-tracks = Pistas
    .description = El encabezado de la columna de pistas
settings-library-folders-intro = Las carpetas y servidores de los que zyv lee música
    .description = Qué contiene la lista de fuentes
settings-library-genre-separator-nudge = Vuelve a escanear para separar los géneros que ya están en la biblioteca
    .description = Se muestra cuando la separación de géneros difiere de la que había al abrir la página
settings-library-merge-case = Unir variantes de mayúsculas y minúsculas
    .description = Trata como un solo artista, álbum o género los nombres que solo se diferencian en mayúsculas
settings-library-no-sources = Aún no hay fuentes
    .description = Se muestra cuando la biblioteca aún no tiene carpetas ni servidores
settings-library-portal-hint = Para dar a zyv acceso directo, ejecuta esta orden, reinicia zyv y vuelve a añadir la carpeta:
settings-library-portal-note = Una carpeta elegida a través del portal puede aparecer con una ruta nueva en otra sesión, y los cambios dentro de ella pueden pasar desapercibidos.
settings-library-portal-title = zyv accede a esta carpeta a través del portal de archivos
settings-library-repair-tags = Reparar etiquetas...
    .description = Abre la ventana de reparación de etiquetas para arreglar etiquetas dañadas o mal codificadas
settings-library-section-sources = Fuentes
    .description = Las carpetas y servidores de los que lee la biblioteca
settings-library-section-stored-metadata = Metadatos guardados
    .description = Escribir en los archivos lo que guarda la biblioteca
settings-library-section-tempo = Análisis de tempo
    .description = Medir el tempo de las pistas que no lo tienen en sus etiquetas
settings-library-source-off = Desactivada
settings-library-source-on = Activada
settings-library-source-synced = Sincronizada { $date }
    .description = Cuándo se sincronizó la fuente por última vez
settings-library-split-genres = Separar géneros en comas y barras
    .description = Separa etiquetas de género como «Rock/Pop» o «Jazz, Soul» en géneros distintos
settings-library-subsonic-add-note = Funciona con Navidrome, Airsonic, gonic y cualquier otro servidor que hable la API de Subsonic
settings-library-subsonic-add-title = Añadir un servidor Subsonic
settings-library-tempo-auto = Medir archivos nuevos
    .description = Mide el tempo de los archivos a medida que entran en la biblioteca
settings-library-tempo-enable = Medir el tempo
    .description = Mide el tempo de las pistas cuyas etiquetas no lo indican
settings-library-tempo-progress = Midiendo { $done } de { $total }
    .description = Hasta dónde ha llegado la pasada de tempo
settings-library-tempo-progress-start = Tempo: averiguando qué falta...
    .description = Se muestra mientras la pasada de tempo cuenta las pistas que le quedan por medir
settings-library-tempo-refused = . { $count } no se pudieron medir
    .description = Pistas que la pasada de tempo no pudo medir
settings-library-tempo-retry = Reintentar rechazadas
    .description = Vuelve a intentar las pistas que no se pudieron medir
settings-library-tempo-status-measured = Las { $total } pistas tienen tempo; { $measured } se han medido
settings-library-tempo-status-measured-some = { $covered } de { $total } pistas tienen tempo; { $measured } se han medido
settings-library-tempo-status-none = Ninguna de las { $total } pistas tiene tempo aún
settings-library-tempo-status-partial = { $covered } de { $total } pistas tienen tempo ({ $measured } medidas); faltan { $missing } por medir
settings-library-tempo-status-tagged = Las { $total } pistas tienen tempo en sus etiquetas
settings-library-tempo-status-tagged-some = { $covered } de { $total } pistas tienen tempo en sus etiquetas
settings-library-unreachable-tip = Ahora mismo no se puede acceder a esta carpeta
settings-library-watch-folders = Vigilar carpetas
    .description = Detecta los cambios en las carpetas de la biblioteca en cuanto ocurren
    .keywords = inotify vigilar supervisar reescanear automático
settings-library-watch-over-budget = Desactivado: esta biblioteca abarca { $folders } carpetas y cada una necesita una vigilancia de archivos de Linux, más que las { $budget } que la aplicación tomará del cupo compartido del sistema. Vuelve a escanear a mano para incorporar los cambios
settings-library-write-stored = Escribir en los archivos lo guardado
    .description = Incrusta en los propios archivos las letras, ganancias y descripciones que guarda la biblioteca
settings-show-readings = Mostrar lecturas
    .description = Muestra la lectura romanizada bajo los nombres en japonés, chino y coreano
settings-mcp-client-config = Configuración del cliente
    .description = Pégala en la lista de servidores de un cliente MCP (Claude Code, Claude Desktop o cualquier otro) para que pueda consultar a zyv sobre la biblioteca, lo que suena y el transporte. zyv tiene que estar en marcha; las herramientas van por su socket de control
settings-mcp-enable = Activar servidor MCP
    .description = Responde a las llamadas a herramientas de los clientes MCP conectados. El proxy lo comprueba en cada llamada, así que mientras está desactivado los clientes reciben un rechazo con el motivo; la configuración de abajo se puede preparar en cualquier caso
settings-mcp-plugins = Permitir que los clientes MCP usen complementos
    .description = Deja que los clientes conectados exploren y busquen en los complementos y ejecuten las acciones que declaran. Lo que responde un complemento llega al modelo tal cual, y una acción actúa sobre el servicio del complemento igual que si la eligieras en un menú. Cada acción que ejecuta un cliente muestra un aviso
settings-mlmodels-checking = Comprobando...
    .description = Se muestra mientras zyv comprueba el archivo de modelo elegido
settings-mlmodels-choose-file = Elegir archivo
    .description = Elige un archivo de pesos de modelo del disco
settings-mlmodels-custom-description-empty = Indica a zyv un checkpoint propio de PANNs CNN10, en formato safetensors. Se lee donde está y se identifica por su hash, así que un segundo checkpoint describe la biblioteca por separado en lugar de reutilizar las coordenadas del primero
settings-mlmodels-download-failed = No se pudo descargar { $label }: { $reason }
settings-mlmodels-downloading = Descargando { $label }: { $done } de { $total }
    .description = Hasta dónde ha llegado la descarga del modelo
settings-mlmodels-stopping = Deteniendo la descarga de { $label }...
    .description = Se muestra mientras la descarga del modelo se detiene
settings-dictionary-description = { $summary }. { $licence }
settings-dictionary-download-failed = No se pudo descargar el diccionario: { $reason }
settings-dictionary-downloading = Descargando el diccionario: { $done } de { $total }
    .description = Hasta dónde ha llegado la descarga del diccionario
settings-dictionary-heading = Romanización
settings-dictionary-not-offered = . No se ofrece para descargar en esta compilación.
settings-dictionary-stopping = Deteniendo la descarga...
    .description = Se muestra mientras la descarga del diccionario se detiene
settings-mlmodels-fallback-model = modelo
    .description = Se usa en lugar del nombre de un modelo cuando no lo tiene
settings-mlmodels-fallback-the-model = El modelo
    .description = Se usa al principio de una frase en lugar del nombre de un modelo cuando no lo tiene
settings-mlmodels-kind-custom = Personalizado
    .description = Un modelo cargado desde un archivo que elegiste
settings-mlmodels-kind-recommended = Recomendado
    .description = El modelo que zyv sugiere para esta tarea
settings-mlmodels-pass-stopped = La última pasada se detuvo: { $reason }
    .description = Se muestra cuando la última pasada de análisis terminó antes de tiempo
settings-mlmodels-weights-file = Archivo de pesos
    .description = El archivo de pesos de un modelo personalizado
settings-playback-continuation-continue = Continuar
    .description = Cuando se acaba la cola, sigue por la lista desde la que empezó y después por el resto de la biblioteca
settings-playback-continuation-off = Desactivado
    .description = Cuando se acaba la cola, la reproducción se detiene
settings-playback-continuation-weighted = Ponderado
    .description = Cuando se acaba la cola, sigue con pistas de toda la biblioteca: primero las nunca reproducidas, al final las escuchadas hace poco
settings-playback-keep-playing = Seguir reproduciendo
    .description = Qué suena cuando se acaba la cola
settings-playback-live-buffer = Búfer en directo
    .description = Cuánto tiempo hacia atrás se guarda una emisión en directo, para poder pausarla y rebobinarla.
    .keywords = emisión radio retardo latencia
settings-playback-live-buffer-memory = Usa entre { $low } y { $high } de memoria.
    .description = La memoria que ocupa el búfer en directo con las tasas de bits habituales
settings-playback-live-buffer-playing = { $size } para la emisión que suena ahora.
    .description = La memoria que ocupa el búfer en directo con la emisión que suena ahora
settings-playback-live-buffer-cap = Nunca más de { $cap }.
    .description = La memoria máxima que llega a ocupar el búfer en directo
settings-playback-capture-album = Álbum de las capturas
    .description = La etiqueta de álbum que se escribe en las canciones guardadas; %station% pone el nombre de la emisora y, en blanco, no se escribe ningún álbum
settings-playback-capture-buffer-title = El búfer en directo es más corto que la mayoría de las canciones
settings-playback-capture-buffer-note = El búfer en directo guarda { $buffer }, así que las canciones más largas se guardan cortadas. { $default } cubre la mayoría de las canciones
settings-playback-capture-album-placeholder = Déjalo en blanco
settings-playback-capture-choose = Elegir carpeta...
    .description = Elige la carpeta donde van las canciones guardadas
settings-playback-capture-enable = Guardar canciones de fuentes en streaming
    .description = Guarda cada canción que suena desde una emisora o un flujo como un archivo propio
settings-playback-capture-caveat = Las canciones se cortan donde cambia el título del flujo, así que el principio o el final de una canción puede quedar cortado cuando la emisora envía sus títulos tarde
    .description = Por qué una canción guardada puede empezar o terminar un poco desfasada
settings-playback-capture-folder = Carpeta de capturas
    .description = La carpeta donde van las canciones guardadas
settings-playback-capture-library = Añadir a la biblioteca
    .description = Convierte la carpeta de capturas en una fuente de la biblioteca, para que las canciones guardadas aparezcan con las demás. Desactivado, se quitan de la biblioteca, no del disco.
settings-playback-capture-library-held = La carpeta de capturas está dentro de { $source }, así que las canciones guardadas entran en la biblioteca de todos modos
    .description = Se muestra cuando una carpeta de la biblioteca ya contiene la carpeta de capturas
settings-playback-capture-pattern = Nombres de las capturas
    .description = Cómo se nombran las canciones guardadas y cómo se ordenan en carpetas
settings-playback-capture-pattern-date = %date% es el día en que se guardó la canción
    .description = Qué representa el marcador de la fecha
settings-playback-capture-pattern-preview = Vista previa: { $name }
    .description = Cómo se llamaría una canción guardada ahora
settings-playback-capture-pattern-station = %station% es el nombre de la emisora
    .description = Qué representa el marcador de la emisora
settings-playback-capture-pattern-source = %source% es el nombre que el flujo se da a sí mismo
    .description = Qué representa el marcador de la fuente
settings-playback-section-capture = Captura
    .description = Guardar las canciones que suenan desde fuentes en streaming
settings-playback-play-order = Orden de reproducción
    .description = El orden en que se reproduce la cola
settings-playback-rating-scale = Escala de valoración
    .description = Cómo se muestran e introducen las valoraciones
settings-playback-rating-scale-numeric = 0-10
    .description = Valora de 0 a 10
settings-playback-rating-scale-stars = Estrellas
    .description = Valora con cinco estrellas, en medios pasos
settings-playback-restore-last-session = Restaurar la última sesión
    .description = Empieza con la cola y la posición en que lo dejaste
settings-playback-section-queue = Cola
    .description = Cómo se reproduce la cola y qué viene después
settings-playback-section-streaming = Streaming
    .description = Búfer para las emisiones en directo
settings-playback-section-ratings = Valoraciones
    .description = Cómo se muestran e introducen las valoraciones
settings-playback-section-stepping = Pasos
    .description = Cuánto mueven la posición de reproducción los comandos de paso
settings-playback-step = Tamaño del paso
    .description = Cuánto mueve un paso la posición de reproducción
settings-playback-step-preview = Escucha tras el paso
    .description = Cuánto suena después de cada paso, para que oigas dónde has caído
settings-playback-section-startup = Arranque
    .description = Qué pasa cuando arranca zyv
settings-playback-shuffle-random = Al azar
    .description = Mezcla en orden aleatorio simple
settings-playback-shuffle-similar = Similares
    .description = Mezcla de modo que cada pista lleve a otra que suene parecida
settings-playback-unrated-dots = Puntos sin valorar
    .description = Muestra puntos tenues donde una pista aún no tiene valoración
settings-plugins-enable = Activar complementos
    .description = Deja que se ejecuten los complementos de la carpeta de complementos. Cada uno tiene además su propio interruptor abajo, y se ejecuta como un programa en este ordenador con tus permisos
settings-plugins-intro = Los complementos añaden fuentes, letras y acciones de menú. Cada uno se ejecuta como un programa propio; activa uno solo si confías en él
    .description = Qué son los complementos y qué pueden hacer
settings-plugins-reveal = Mostrar carpeta
    .description = Abre la carpeta de complementos en el gestor de archivos
settings-plugins-guide = Guía de complementos
    .description = Abre en el navegador la guía para escribir complementos
settings-plugins-empty = Aún no hay complementos. Deja la carpeta de un complemento en la carpeta de complementos
settings-plugins-standing-missing = Falta
    .description = La carpeta del complemento ya no está en la carpeta de complementos
settings-plugins-standing-failed = Con error
settings-plugins-standing-changed = Cambiado en el disco
    .description = Los archivos del complemento cambiaron desde que se activó; espera tu aprobación
settings-plugins-standing-stopped = Detenido tras fallar varias veces
    .description = zyv detuvo el complemento después de que fallara varias veces
settings-plugins-standing-needs = Necesita { $programs }
    .description = El complemento necesita programas que no están instalados
settings-plugins-failed-title = Este complemento no puede ejecutarse
settings-plugins-sync-failed = La última sincronización falló
settings-plugins-scrobble = Enviar scrobbles
    .description = Envía a tus servicios de scrobbling lo que reproduce este complemento. Se ofrece porque el complemento lo pide
settings-plugins-favourites = Sincronizar favoritos
    .description = Refleja los favoritos en el servicio del complemento
settings-plugins-lookup = Buscar canciones con
    .description = Qué complemento responde cuando buscas una canción
settings-plugins-lookup-ask = Preguntar
    .description = Pregunta cada vez qué complemento usar
settings-plugins-lyrics = Letras
    .description = Pide a este complemento las letras de sus pistas antes que a los proveedores de letras. Se ofrece porque el complemento las proporciona
settings-plugins-developer = Modo desarrollador: hasta que zyv se cierre, cualquier cambio en la carpeta de este complemento se aprueba solo y lo reinicia. Un cambio en lo que declara su manifiesto lo sigue desactivando
    .description = Aprueba automáticamente cada cambio en la carpeta de este complemento mientras zyv está en marcha
settings-plugins-synced = Colecciones sincronizadas
    .description = Las colecciones del complemento que se mantienen al día con la biblioteca
settings-plugins-synced-none = Aún no hay nada sincronizado. Activa la sincronización de una colección en el explorador de fuentes del complemento
settings-plugins-sync-now = Sincronizar ahora
    .description = Vuelve a pedir ahora sus colecciones al complemento
settings-plugins-library = En la biblioteca
    .description = Qué pistas del complemento entran en la biblioteca
settings-plugins-library-all = Todas sus pistas
    .description = Todas las pistas que ofrece el complemento entran en la biblioteca
settings-plugins-library-saved = Añadidas de una en una
    .description = Solo entran en la biblioteca las pistas que añades
settings-plugins-show-in-library = Mostrar en la biblioteca
    .description = Muestra las pistas de este complemento en los paneles de la biblioteca
settings-plugins-card-title = ¿Activar «{ $name }»?
settings-plugins-card-runs = Se ejecuta como un programa en este ordenador con tus permisos. zyv no lo aísla.
    .description = Qué significa ejecutar un complemento
settings-plugins-card-source = Añade { $label } como fuente: zyv la explora, busca, sincroniza y reproduce a través del complemento.
    .description = Lo que el complemento añade como fuente
settings-plugins-card-scrobbles = Pide enviar scrobbles de lo que reproduce.
    .description = El complemento pide enviar scrobbles
settings-plugins-card-favourites = Puede marcar como favoritas sus pistas en su servicio cuando actives Sincronizar favoritos.
    .description = El complemento puede sincronizar favoritos
settings-plugins-card-lyrics = Ofrece letras para sus pistas. zyv solo se las pide cuando las actives.
    .description = El complemento ofrece letras
settings-plugins-card-actions = Añade a los menús de zyv: { $actions }
    .description = Las acciones de menú que añade el complemento
settings-plugins-card-program-found = Usa { $program }, encontrado en este ordenador.
    .description = Un programa que usa el complemento, encontrado en este ordenador
settings-plugins-card-program-missing = Usa { $program }, que no está en el PATH de este ordenador.
    .description = Un programa que usa el complemento y que no está instalado
settings-plugins-card-changed = Cambios desde la última vez que lo activaste:
    .description = La lista de lo que cambió desde la última activación del complemento
settings-plugins-card-unchanged = El manifiesto es igual que la última vez. Cambiaron otros archivos de la carpeta.
    .description = Se muestra cuando solo cambiaron archivos distintos del manifiesto
settings-plugins-change-capability-added = Nueva capacidad: { $name }
    .description = Una capacidad que el complemento pide ahora
settings-plugins-change-capability-removed = Capacidad retirada: { $name }
    .description = Una capacidad que el complemento ya no pide
settings-plugins-change-program = Nuevo programa: { $program }
    .description = Un programa que el complemento usa ahora
settings-plugins-change-scrobble-on = Ahora pide enviar scrobbles
settings-plugins-change-scrobble-off = Ya no pide enviar scrobbles
settings-plugins-change-entry = Arranca de otra manera
    .description = El complemento arranca ahora de otra forma
settings-plugins-change-action-added = Nueva acción: { $label }
    .description = Una acción de menú que el complemento añade ahora
settings-plugins-change-action-changed = Acción cambiada: { $label }
    .description = Una acción de menú que el complemento ha cambiado
settings-plugins-switch-on = Activar
settings-plugins-remove-title = ¿Quitar «{ $name }»?
settings-plugins-remove-body = Se eliminan sus pistas, colecciones sincronizadas y ajustes. Su carpeta se queda en la carpeta de complementos; bórrala allí para que deje de aparecer aquí.
settings-plugins-remove-body-missing = Se eliminan sus pistas, colecciones sincronizadas y ajustes. Su carpeta ya no está en la carpeta de complementos, así que no volverá a aparecer aquí.
    .description = Qué hace quitar un complemento cuya carpeta ya no existe
settings-providers-acoustid = AcoustID
    .description = Identifica pistas por su huella de audio
settings-providers-acoustid-key = Clave de AcoustID
    .description = La clave de tu aplicación de AcoustID, necesaria para buscar huellas
settings-providers-acoustid-key-hint = Consigue una clave gratuita en acoustid.org/new-application
settings-providers-acoustid-key-placeholder = Clave de aplicación
settings-providers-artist = Last.fm
    .description = Obtiene imágenes y biografías de artistas de Last.fm
settings-providers-deezer = Deezer
    .description = Obtiene portadas e imágenes de artistas de Deezer
settings-providers-itunes = iTunes
    .description = Obtiene portadas de la tienda iTunes
settings-providers-lastfm-art = Last.fm
    .description = Obtiene portadas de Last.fm
settings-providers-lrclib = LRCLIB
    .description = Obtiene letras sincronizadas y simples de LRCLIB
settings-providers-lyrics-intro = Las letras solo se buscan en línea para las pistas que no tienen letra propia
    .description = Para qué sirven los proveedores de letras
settings-providers-musicbrainz = MusicBrainz
    .description = Busca etiquetas y publicaciones en MusicBrainz
settings-providers-save-lyrics = Guardar letras descargadas
    .description = Dónde se guardan las letras obtenidas en línea
settings-providers-save-lyrics-data-folder = Carpeta de datos
    .description = Guarda las letras descargadas en la carpeta de datos de zyv
settings-providers-save-lyrics-sidecar = Archivo adjunto
    .description = Guarda las letras descargadas como un archivo .lrc junto a la pista
settings-providers-save-lyrics-tag = Etiqueta
    .description = Escribe las letras descargadas en las etiquetas de la pista
settings-providers-section-artist = Artista
    .description = De dónde salen las imágenes y biografías de artistas
settings-providers-section-cover-art = Portadas
    .description = De dónde salen las portadas que faltan
settings-providers-section-lyrics = Letras
    .description = De dónde salen las letras que faltan
settings-providers-section-metadata = Metadatos
    .description = De dónde salen las búsquedas de etiquetas
settings-shader-backdrop-all-windows = Todas las ventanas
    .description = Dibuja el shader de fondo también detrás de las ventanas secundarias
settings-shader-backdrop-enabled = Shader de fondo
    .description = Ejecuta un shader WGSL que reacciona a la música sobre el fondo de portada, bajo todos los paneles. Forma parte del espacio de trabajo, así que viaja con el aspecto
settings-shader-backdrop-fallback-name = Fondo
    .description = Se usa como nombre del shader de fondo cuando no tiene
settings-shader-backdrop-run-idle = Funcionar en reposo
    .description = Mantiene el shader de fondo en movimiento aunque no suene nada
settings-shader-compile-error-title = Este shader no compiló
settings-shader-legacy-note = Sin rutas, el grupo llena las ranuras en su propio orden: la primera señal en la ranura 0, la segunda en la ranura 1, y así sucesivamente. La primera ruta que añadas toma el control de toda la asignación.
settings-shader-overlay-enabled = Shader superpuesto
    .description = Ejecuta un shader WGSL que reacciona a la música sobre toda la ventana. Solo se ofrecen shaders que dejan la aplicación usable por debajo
settings-shader-scene-covers-window = Este shader es una escena, así que cubre la ventana en lugar de dibujarse encima. Viene de un paquete o de una configuración antigua; la lista de arriba solo ofrece shaders que dejan la aplicación usable.
    .description = Se muestra cuando el shader superpuesto elegido es una escena
settings-shader-screen-all-windows = Todas las ventanas
    .description = Dibuja el shader superpuesto también sobre las ventanas secundarias
settings-shader-screen-fallback-name = Pantalla
    .description = Se usa como nombre del shader superpuesto cuando no tiene
settings-shader-screen-run-idle = Funcionar en reposo
    .description = Mantiene el shader superpuesto en movimiento aunque no suene nada
settings-shader-section-backdrop = Shader de fondo
    .description = Un shader dibujado detrás de los paneles
settings-shader-section-overlay = Shader superpuesto
    .description = Un shader dibujado sobre toda la ventana
settings-shader-signals-block = Señales
    .description = Qué señal compartida lee cada una de las dieciséis ranuras del shader
settings-shader-slots-block = Ranuras
    .description = Cada ranura tal como la recibe el shader; las ranuras sin ruta son controles manuales
settings-sources-section-stations = Emisoras
    .description = Las emisoras de radio guardadas en la biblioteca
settings-sources-stations-find = Buscar emisoras
    .description = Abre el directorio de emisoras para buscar emisoras
settings-sources-stations-import = Importar...
    .description = Añade emisoras desde un archivo M3U, PLS o XSPF
settings-sources-stations-intro = Emisoras de radio por internet que guardaste. Encuentra más en el directorio de emisoras o importa un archivo de lista
    .description = Qué contiene la lista de emisoras
settings-sources-stations-name-placeholder = Nombre (opcional)
settings-sources-stations-none = Aún no hay emisoras
settings-sources-stations-url-placeholder = URL del flujo
settings-storage-artist-images = Imágenes de artistas
    .description = Imágenes de artistas descargadas
settings-storage-catalog = Catálogo
    .description = La base de datos de la biblioteca con pistas, álbumes y artistas
settings-storage-cover-thumbnails = Miniaturas de portadas
    .description = Portadas reducidas que se guardan para dibujarlas rápido
settings-storage-listening-history = Historial de escuchas
    .description = El registro de cada reproducción
settings-storage-logs = Registros
    .description = Los archivos de registro de diagnóstico
settings-storage-looks-layouts = Aspectos y disposiciones
    .description = Espacios de trabajo, disposiciones, paletas y preajustes guardados
settings-storage-lyrics = Letras
    .description = Letras obtenidas en línea y guardadas en la carpeta de datos
settings-storage-measured-tempos = Tempos medidos
    .description = Tempos medidos por la pasada de tempo
settings-storage-model-fallback-this = Este modelo
    .description = Se usa en lugar del nombre de un modelo cuando no lo tiene
settings-storage-model-known = { $name }, { $values } valores por pista. Borrarlos libera el espacio, y recuperar las descripciones supone una pasada entera por la biblioteca
settings-storage-model-left-over = { $values } valores por pista. Nada en esta compilación escribe este modelo, así que son restos de uno renombrado o retirado, y borrarlos no le quita a la biblioteca nada que use
settings-storage-music-summary = { $tracks }, { $albums }, { $size }
    .description = Cuánta música indexa la biblioteca
settings-storage-model-weights = Pesos de modelos
    .description = Archivos de modelos descargados
settings-storage-models-empty = Modelos
settings-storage-music-files = Archivos de música
    .description = Los archivos de música que indexa la biblioteca
settings-storage-none = Ninguno
settings-storage-playlists-history = Listas e historial
    .description = Las listas de reproducción y el historial de escuchas
settings-storage-reclaimable = Espacio recuperable
    .description = Espacio que la base de datos de la biblioteca puede devolver al compactarse
settings-storage-section-acoustic = Descripciones acústicas
    .description = Las descripciones acústicas guardadas, por modelo
settings-storage-section-app-data = Datos de la aplicación
    .description = Ajustes, aspectos y listas de reproducción
settings-storage-section-caches = Cachés
    .description = Descargas que zyv puede volver a obtener
settings-storage-section-diagnostics = Diagnóstico
    .description = Los registros que escribe zyv mientras funciona
settings-storage-section-library = Biblioteca
    .description = La música y la base de datos de la biblioteca
settings-storage-section-tempo = Tempo
    .description = Los tempos que midió la pasada de tempo
settings-storage-vectors = Vectores
    .description = Las descripciones acústicas guardadas en la base de datos de la biblioteca
settings-storage-waveforms = Formas de onda
    .description = Vistas de forma de onda dibujadas para la barra de progreso
settings-workspace-card-author = Autor
    .description = Quién hizo este espacio de trabajo
settings-workspace-card-author-placeholder = Quién lo hizo
settings-workspace-card-created = Creado el { $date }
    .description = Cuándo se creó el espacio de trabajo
settings-workspace-card-created-updated = Creado el { $created }, actualizado el { $updated }
    .description = Cuándo se creó el espacio de trabajo y cuándo se actualizó por última vez
settings-workspace-card-description = Descripción
settings-workspace-card-description-placeholder = Qué busca este aspecto
settings-workspace-card-empty = Este espacio de trabajo no tiene ficha
settings-workspace-card-hint = La ficha se guarda en el archivo, así que la ve cualquiera con quien compartas este aspecto
settings-workspace-card-license = Licencia
    .description = La licencia con la que se comparte el espacio de trabajo
settings-workspace-card-license-placeholder = Las condiciones con las que lo compartes
settings-workspace-card-save = Guardar ficha
    .description = Guarda los datos de la ficha con el espacio de trabajo
settings-workspace-card-updated = Actualizado el { $date }
    .description = Cuándo se actualizó por última vez el espacio de trabajo
settings-workspace-card-version = Versión
    .description = La versión del espacio de trabajo
settings-workspace-card-version-placeholder = Tu propia versión, como quieras numerarla
settings-workspace-card-website = Sitio web
    .description = Dónde saber más sobre el espacio de trabajo
settings-workspace-card-website-placeholder = Dónde está publicado
settings-workspace-composition-closed = La ventana del espacio de trabajo está cerrada
    .description = Se muestra cuando no hay ventana de espacio de trabajo cuya disposición mostrar
settings-workspace-composition-hint = Los paneles de la ventana tal como están organizados en divisiones y grupos de pestañas; las flechas reordenan una fila entre sus hermanas, el candado fija un panel en su sitio y el engranaje abre sus ajustes
settings-workspace-empty = Aún no hay espacios de trabajo
settings-workspace-global-presets-empty = Aún no hay preajustes globales
settings-workspace-global-presets-hint = Preajustes de panel guardados como globales. Todos los espacios de trabajo los muestran, y sus shaders viajan dentro de ellos
settings-workspace-hint = Un espacio de trabajo es un aspecto completo: disposiciones, paleta y apariencia. Aplicar uno sustituye las tres cosas
settings-workspace-layout-name-placeholder = Nombre de la disposición
settings-workspace-layouts-empty = Aún no hay disposiciones
settings-workspace-layouts-hint = Principal y mini son las dos entre las que alterna el botón de reproductor mini de la barra de menús
settings-workspace-name-placeholder = Nombre del espacio de trabajo
settings-workspace-panel-preset-unknown-kind = Panel desconocido
settings-workspace-panel-presets-empty = Aún no hay preajustes de panel
settings-workspace-panel-presets-hint-after = en el menú de cualquier panel. Pertenecen solo a este espacio de trabajo; otro espacio de trabajo no los tendrá.
settings-workspace-panel-presets-hint-before = Un panel configurado cada uno, guardado desde el menú propio de un panel y añadido de nuevo desde
settings-workspace-role-mini = Mini
    .description = La disposición que usa el reproductor mini
settings-workspace-role-primary = Principal
    .description = La disposición de la ventana principal
settings-workspace-section-composition = Composición
    .description = Cómo está construida la disposición de la ventana abierta
settings-workspace-section-global-presets = Preajustes globales
    .description = Preajustes de panel que muestran todos los espacios de trabajo
settings-workspace-section-layouts = Disposiciones
    .description = Las disposiciones guardadas en este espacio de trabajo
settings-workspace-section-panel-presets = Preajustes de panel
    .description = Preajustes de panel guardados en este espacio de trabajo
settings-workspace-section-workspaces = Espacios de trabajo
    .description = Los espacios de trabajo entre los que puedes cambiar
settings-workspace-tree-empty-slot = Hueco vacío
    .description = Un sitio de la disposición que aún no tiene panel
settings-workspace-tree-split-column = División en filas
    .description = Paneles apilados uno encima de otro
settings-workspace-tree-split-row = División en columnas
    .description = Paneles uno al lado de otro
settings-workspace-tree-tabs = Pestañas
    .description = Paneles que comparten un sitio como pestañas
settings-development-experimental-panels = Paneles experimentales
    .description = Muestra en el menú Paneles y en el lanzador los paneles que aún están en construcción
settings-development-section-features = Funciones
    .description = Interruptores para funciones aún en desarrollo
settings-acoustic-analysis-heading = Análisis acústico
settings-analyze-nothing-scanned = Aún no se ha escaneado nada
    .description = Se muestra cuando la biblioteca no tiene pistas que analizar
settings-common-active = Activo
    .description = El que está en uso ahora
settings-common-add = Añadir
    .description = Añade una nueva entrada
settings-common-analyze-missing = Analizar las { $total } que faltan
    .description = Describe las pistas que aún no tienen descripción acústica
settings-common-built-in = Integrado
    .description = Usa el extractor que viene con zyv
settings-common-cancel = Cancelar
    .description = Cierra sin guardar los cambios
settings-common-clear = Borrar
    .description = Borra lo que hay guardado aquí
settings-common-copy = Copiar
    .description = Copia al portapapeles
settings-common-database = Base de datos
    .description = Lo guarda solo en la base de datos de la biblioteca
settings-common-delete = Eliminar
    .description = Elimina los archivos descargados
settings-common-done = Hecho
    .description = Guarda los cambios y cierra
settings-common-download = Descargar
    .description = Lo descarga ahora
settings-common-program-folders = Carpetas de programas
    .description = Carpetas adicionales donde se buscan programas auxiliares como ffmpeg, separadas por dos puntos
settings-common-remove = Quitar
    .description = Quita esta entrada
settings-common-rescan = Volver a escanear
    .description = Vuelve a buscar lo que ha cambiado
settings-common-reveal = Mostrar
    .description = Lo muestra en el gestor de archivos
settings-common-stop = Detener
    .description = Detiene la pasada en curso; se conserva lo hecho hasta ahora
settings-common-stopping = Deteniendo...
    .description = Se muestra mientras la pasada en curso se detiene
settings-common-tags = Etiquetas
    .description = Lo escribe en las etiquetas de los propios archivos
settings-common-tracks-count =
    { $count ->
        [one] { $count } pista
        [many] { $count } de pistas
       *[other] { $count } pistas
    }
settings-common-use = Usar
    .description = Lo convierte en el que está en uso
settings-confirm-apply-body = Esto sustituye tus disposiciones, paleta y apariencia por las del espacio de trabajo.
settings-confirm-apply-imported-body = Se ha guardado en tus espacios de trabajo. Aplicarlo ahora sustituye tus disposiciones, paleta y apariencia por las del espacio de trabajo.
settings-confirm-clear = Borrar
settings-confirm-clear-embeddings-body = Las descripciones que hizo este modelo se borran de la biblioteca. La mezcla por pistas similares las necesita hasta que la pasada se vuelva a ejecutar
settings-confirm-clear-embeddings-title = ¿Borrar lo que describió «{ $model }»?
settings-confirm-clear-measured-bpm-body = Se borran los tempos medidos por la pasada de tempo. Los tempos leídos de las etiquetas de los archivos se conservan
settings-confirm-clear-measured-bpm-title = ¿Borrar los tempos medidos?
settings-confirm-overwrite-workspace-body = Esto sustituye el espacio de trabajo guardado por el estado actual.
settings-confirm-overwrite-workspace-title = ¿Sobrescribir el espacio de trabajo «{ $name }»?
settings-confirm-remove-subsonic-body = Sus pistas salen de la biblioteca y se olvida su acceso. El servidor en sí no se toca
settings-confirm-remove-subsonic-title = ¿Quitar «{ $name }»?
settings-sidebar-data-folder = Carpeta de datos
    .description = Abre la carpeta que contiene la biblioteca y las cachés de zyv
settings-sidebar-settings-file = Archivo de ajustes
    .description = Abre el archivo de ajustes en el gestor de archivos
settings-audio-output-headline = { $mode }{ $note } en { $device }, { $rate } Hz, { $channels } can., { $format }
    .description = Qué está haciendo ahora la salida
settings-audio-output-experimental = Experimental
    .description = Marca opciones de salida que pueden no funcionar en todos los dispositivos
settings-mlmodels-description = { $summary }. { $dim } valores por pista. { $licence }
settings-mlmodels-on-disk = , { $size } en disco
    .description = Cuánto espacio en disco ocupa el modelo
settings-mlmodels-to-download = , { $size } por descargar
    .description = Cuánto ocupa la descarga del modelo

## shader- — Shaders y su editor

shader-source = Código
shader-pick-none = Ninguno
shader-reload = Recargar
shader-edit-as-file = Editar como archivo
shader-make-private-copy = Hacer copia privada
shader-save-replace = Sustituir
shader-save-to-workspace = Guardar en el espacio de trabajo
shader-save-replaces = Sustituye el shader { $name } del espacio de trabajo
shader-save-adds = Añade { $name } a los shaders del espacio de trabajo
shader-group-examples = Ejemplos
shader-group-this-workspace = Este espacio de trabajo
shader-group-scenes = Escenas
shader-group-workspace-scenes = Escenas del espacio de trabajo
shader-group-overlays = Superposiciones
shader-group-workspace-overlays = Superposiciones del espacio de trabajo
shader-pick-missing = { $name } (no está)
shader-pick-custom = Personalizado
shader-blurb-plasma = Color a la deriva dibujado solo a partir de sus uniforms, así que cuesta lo que un simple cuadrilátero.
shader-blurb-trails = Emborrona su propio fotograma anterior, así que funciona en la pasada de pantalla.
shader-blurb-sheen = Una viñeta y un brillo a la deriva; superposición transparente para un panel que ya dibuja.
shader-blurb-shadow = Una sombra proyectada por el texto y los controles del propio panel, leída de la captura de máscara.
shader-blurb-cover = La portada de la pista que suena, con bandas sobre un lavado de su propio color.
shader-blurb-badge = La portada como una tarjeta pequeña aparcada en una esquina, con una ranura para moverla.
shader-blurb-lamp = Una luz que sigue al cursor y responde a los clics; superposición transparente.
shader-blurb-cube = Un cubo de alambre que da vueltas en un falso 3D, dibujado como luz añadida.
shader-blurb-bloom = Orbes a la deriva con resplandor por una segunda pasada a media resolución: la cadena en miniatura.
shader-blurb-tube = Reproduce el panel de debajo a través de una pantalla CRT curva, con líneas de barrido y todo.
shader-note-empty = Elige un ejemplo para empezar o indica a zyv un archivo .wgsl con una etapa de fragmento que defina fs_user(uv)
shader-note-missing = { $name } ya no está entre los shaders de este espacio de trabajo, así que no se pinta nada. Elige otra cosa aquí y este panel tendrá un código propio.
shader-note-shared = Compartido en este espacio de trabajo. Editarlo actualiza todas las superficies que lo usan.
shader-note-file = { $path }. Lo que guardes se recarga mientras el shader dibuja, y el código se guarda dentro de las disposiciones y paquetes, así que sigue funcionando en un equipo que nunca tuvo el archivo.
shader-note-custom = Este código se guarda dentro de su disposición o paquete, sin ningún archivo detrás. Editar como archivo lo vuelve a escribir y recoge lo que guardes.
shader-panel-compile-error = Este shader no compiló:
shader-panel-compile-title = Este shader no compiló
shader-panel-enable = Activar
shader-panel-inspect = Inspeccionar
shader-panel-note-empty-body = Elige un ejemplo o un archivo .wgsl para empezar.
shader-panel-note-empty-title = No hay ningún shader cargado.
shader-panel-note-missing-body = Elige otro shader o da a este panel un código propio.
shader-panel-note-missing-title = { $name } no está entre los shaders de este espacio de trabajo.
shader-panel-note-off-body = Inspecciona su código y después actívalo para que se ejecute.
shader-panel-note-off-title = Este shader está desactivado.
shader-panel-note-pending-body = Viene de una disposición, un paquete o un archivo que no está aprobado en este equipo. Inspecciona su código antes de activarlo.
shader-panel-note-pending-title = Este shader aún no se ha revisado.
shader-pending-origin-file = De { $path }
shader-pending-origin-inline = Guardado dentro de la disposición
shader-pending-more-lines =
    { $count ->
        [one] …y { $count } línea más
        [many] …y { $count } de líneas más
       *[other] …y { $count } líneas más
    }
    .description = Se muestra cuando el código es más largo que las líneas visibles
shader-eject-name-taken = { $name } ya tiene { $count } copias numeradas entre los shaders de este espacio de trabajo
shader-eject-not-in-pool = { $name } no está entre los shaders de este espacio de trabajo
shader-eject-failed = al extraer: { $error }
shader-panel-pick = Elegir un shader
shader-panel-run-shader = Ejecutar shader
    .description = Desactivado, conserva el código, el marcador y los vínculos, y no pinta nada
shader-panel-section-routes = Rutas
shader-edit-here = Editar
shader-editor-window-title = zyv - Editor de shaders
shader-editor-target-screen = Shader superpuesto
shader-editor-target-backdrop = Shader de fondo
shader-editor-origin-pool = Un shader del espacio de trabajo: aplicarlo llega a todas las superficies que lo usan
shader-editor-origin-pool-file = Un shader del espacio de trabajo, con su copia de trabajo en { $path }
shader-editor-origin-file = Editando { $path }
shader-editor-origin-inline = Guardado dentro de la disposición, sin ningún archivo detrás
shader-editor-apply = Aplicar
shader-editor-revert = Revertir
shader-editor-close = Cerrar
shader-editor-hint-press = Pulsa
shader-editor-hint-apply = para aplicar
shader-editor-status-unchecked = Aún sin comprobar
shader-editor-status-ok = Compila
shader-editor-status-error = No compila
shader-editor-section-uniforms = Uniforms
shader-editor-section-textures = Texturas
shader-editor-section-slots = Ranuras
shader-editor-section-signals = Señales
shader-editor-slot-unnamed = Ranura { $n }
shader-editor-signals-empty = Aún no hay señales
shader-editor-uniform-time = Segundos que lleva el shader en marcha, detenidos mientras la entrada de audio lo está
shader-editor-uniform-delta = Segundos desde el último fotograma
shader-editor-uniform-resolution = La superficie en píxeles del dispositivo
shader-editor-uniform-mouse = xy el cursor en píxeles del dispositivo, z y w los botones
shader-editor-uniform-meta-0 = x volumen, y posición en la pista, z reproduciendo, w duración de la pista en segundos
shader-editor-uniform-meta-1 = x brillo de la página, y tema claro, z presencia del cursor, w forma del contenido
shader-editor-texture-screen = Lo que hay bajo la superficie en este fotograma
shader-editor-texture-prev = El fotograma anterior de esta misma superficie, para estelas
shader-confirm-hint-after = activa o desactiva el shader desde cualquier sitio.
shader-confirm-hint-before = Un shader puede hacer que las ventanas sean difíciles de usar. Revierte o cierra esta ventana para volver a como estaba todo.
shader-confirm-keep = Mantener
shader-confirm-question = ¿Mantener este shader de pantalla?
shader-confirm-revert = Revertir
shader-confirm-window-title = zyv - Shader superpuesto
shader-from-file = Desde archivo...

## side- — Lados

side-left = Izquierda
side-right = Derecha

## signal- — Señales: ajustes

signal-source = Fuente
    .description = Lo que sigue la señal: Banda sigue un rango de frecuencias, Nivel toda la mezcla, Ataque late con cada golpe en el rango, Disparo lanza un pulso cuando el rango alcanza su umbral, Total suma otra señal a lo largo del tiempo
signal-kind-band = Banda
signal-kind-level = Nivel
signal-kind-onset = Ataque
signal-kind-trigger = Disparo
signal-kind-total = Total
signal-response = Respuesta
    .description = Lo rápido que sigue la señal a la música
signal-response-pulse = Cuánto resuena cada pulso antes de apagarse
signal-response-drift = 0 se ajusta a la música al instante, 100 la sigue con retraso
signal-threshold = Umbral
    .description = El nivel que tiene que superar la señal
signal-threshold-trigger = El nivel que tiene que alcanzar el rango para lanzar el pulso; no puede volver a lanzarse hasta que el nivel baje de la marca del medidor de arriba
signal-threshold-gate = Por debajo de esto la señal se lee como nada, y por encima la salida vuelve a subir desde cero, así que las partes suaves no mueven el control. La marca del medidor de arriba indica dónde está
signal-low-bound = Límite inferior
    .description = La parte baja del rango de frecuencias que sigue la señal
signal-high-bound = Límite superior
signal-adds-up = Suma
    .description = Qué señal totaliza; sube mientras esa marca alto y se detiene mientras está en calma
signal-aggregate-nothing = Nada que seguir
signal-aggregate-pick = Elige una señal
signal-aggregate-alone = No hay otra señal en el grupo que sumar, así que esta se queda en cero. Añade una y aparecerá en la lista.
signal-aggregate-unpicked = No hay nada elegido, así que este total se queda en cero. Elige una señal arriba.
signal-rate = Tasa
    .description = Vueltas por segundo con la entrada al máximo; al pasar de 1 vuelve a 0 y sigue subiendo, lo que un shader lee como una fase
signal-reset-on-track = Reiniciar en cada pista
    .description = Vuelve a cero cuando empieza una canción nueva, para que una fase no arranque desde el total de la anterior
signal-flush = Vaciar
    .description = La devuelve a cero ahora. Se vacía a lo largo de un momento en lugar de saltar, para que nada de lo que la sigue dé un brinco
signal-routes-in-panel =
    { $count ->
        [one] { $count } ruta en este panel
        [many] { $count } de rutas en este panel
       *[other] { $count } rutas en este panel
    }
signal-name-placeholder = Nombre de la señal
signal-add = Añadir señal

## signals- — Ventana de señales

signals-about-toggle = Acerca de las señales
signals-blurb-marked = Los paneles marcados así en los menús pueden vincular la mayoría de sus parámetros: haz clic derecho en un parámetro en los ajustes del panel y elige una señal, o añade una desde ahí.
signals-blurb-shared = Lo que se ajusta aquí es compartido: un cambio se aplica a todos los parámetros vinculados a esa señal, en todos los paneles y ventanas.
signals-blurb-total = Un Total es el cuarto tipo: suma otra señal a lo largo del tiempo y vuelve a empezar al llegar a 1, así que sube mientras la música suena fuerte y se detiene cuando no. Úsalo cuando un shader necesite una fase que avance con la canción y no con el reloj.
signals-blurb-what = Una señal convierte lo que suena en un número entre 0 y 1: la energía de una banda de frecuencias, el nivel de toda la mezcla o un pulso en cada golpe dentro de una banda. Respuesta fija lo rápido que sigue y Umbral la silencia por debajo del nivel que elijas.
signals-no-library = No hay ninguna ventana de biblioteca abierta, así que esto no muestra audio. Los cambios se guardan igualmente.
signals-window-title = zyv - Señales
signals-empty = Aún no hay señales. Añade una o haz clic derecho en cualquier control vinculable.

## slide- — Diapositivas

slide-add = Añadir diapositiva
slide-next = Diapositiva siguiente
slide-previous = Diapositiva anterior
slide-title = Diapositivas

## smart- — Listas inteligentes

smart-playlist-descending = Descendente
smart-playlist-edit-title = Editar lista inteligente
smart-playlist-limit-label = Límite
smart-playlist-limit-placeholder = Sin límite
smart-playlist-match-count =
    { $count ->
        [one] { $count } pista coincide
        [many] { $count } de pistas coinciden
       *[other] { $count } pistas coinciden
    }
smart-playlist-matched-tracks = Pistas coincidentes
smart-playlist-new-title = Nueva lista inteligente
smart-playlist-no-matches = Ninguna pista coincide
smart-playlist-query-label = Consulta
smart-playlist-sort-default = Orden predeterminado
smart-playlist-sort-added = Fecha de incorporación
smart-playlist-sort-label = Ordenar
smart-playlist-unknown-field = «{ $field }:» no es un campo, así que el término se busca como texto
smart-playlist-window-title = zyv - { $verb }
smart-playlist-name-placeholder = Nombre de la lista
smart-playlist-name-to-save = Ponle nombre a la lista para guardarla

## source- — Explorador de fuentes externas

source-track = Pista
    .description = Sigue lo que suena o lo que está seleccionado en la biblioteca
source-follow-playing = Seguir lo que suena
source-follow-selection = Seguir la selección
source-playing = Sonando
source-selected = Seleccionada
source-browser-title = Fuentes externas
source-browser-search = Buscar
source-browser-home = Inicio
source-browser-show-home = Mostrar la página de inicio
    .description = Muestra la página de inicio de la fuente bajo sus colecciones y demás sitios, para que se abra sin hacer clic. Desactivado, es un sitio más de la lista.
source-browser-results = Resultados de { $query }
source-browser-empty = Aquí no hay nada
source-browser-pick = Elige una fuente
source-browser-no-sources = No hay ninguna fuente de complemento en marcha.
source-browser-failed = { $source } no pudo responder
source-browser-plugins-off = Los complementos están desactivados
source-browser-switched-off = { $source } está desactivado
source-browser-changed = { $source } cambió en el disco. Vuelve a activarlo para aprobar el cambio
source-browser-missing = { $source } ya no está en la carpeta de complementos
source-browser-cant-load = { $source } no se puede cargar. La página Complementos explica por qué
source-browser-stopped = { $source } se detuvo tras fallar varias veces. Desactívalo y vuelve a activarlo
source-browser-open-plugins = Abrir complementos
source-browser-open-link = Abrir enlace
source-browser-jump-to-playing = Ir a lo que suena
source-browser-go-to = Ir a
source-browser-go-to-album = Álbum
source-browser-go-to-artist = Artista
source-browser-similar-failed = No se pudo reproducir nada parecido a { $title }
source-browser-now-playing = Sonando ahora
    .description = La pista que suena ahora
source-browser-up-next = A continuación
    .description = Las pistas que suenan después
source-browser-sorted-first =
    { $count ->
        [one] Se ordenó la primera fila
        [many] Se ordenaron las primeras { $count } de filas
       *[other] Se ordenaron las primeras { $count } filas
    }
source-browser-node-empty = No contiene pistas
source-browser-pick-failed = No se pudieron preparar estas pistas para reproducirlas
source-browser-add-to-library = Añadir a la biblioteca
source-browser-remove-from-library = Quitar de la biblioteca
    .description = Saca de la biblioteca las pistas elegidas
source-browser-save-failed = No se pudieron añadir estas pistas a la biblioteca
source-browser-unsave-failed = No se pudieron sacar estas pistas de la biblioteca
source-browser-sync-failed = No se pudo sincronizar { $title }
source-browser-sync = Guardar en la biblioteca. Sus pistas entran en tu biblioteca y se mantienen al día cuando cambia
source-browser-synced = Guardada en la biblioteca. Haz clic para dejar de guardarla
source-browser-library = Biblioteca
source-browser-library-kept = Colecciones guardadas
    .description = Colecciones guardadas enteras en la biblioteca
source-browser-library-added = Añadidas de una en una
    .description = Pistas añadidas a la biblioteca una a una
source-browser-library-empty = Aún no hay nada de { $source } en la biblioteca. Guarda una colección o añade pistas para verlas aquí
source-browser-track-save = Añadir a la biblioteca
    .description = Añade esta pista a la biblioteca
source-browser-track-saved = En la biblioteca. Haz clic para sacarla
source-browser-track-kept = En la biblioteca como parte de una colección guardada
source-browser-members =
    { $count ->
        [one] { $count } pista
        [many] { $count } de pistas
       *[other] { $count } pistas
    }
source-browser-play = Reproducir
    .description = Reproduce la pista elegida
source-browser-play-count = Reproducir { $count } pistas

## span- — Duraciones

span-seconds =
    { $count ->
        [one] { $count } segundo
        [many] { $count } de segundos
       *[other] { $count } segundos
    }
span-minutes =
    { $count ->
        [one] { $count } minuto
        [many] { $count } de minutos
       *[other] { $count } minutos
    }
span-hours =
    { $count ->
        [one] { $count } hora
        [many] { $count } de horas
       *[other] { $count } horas
    }
span-days =
    { $count ->
        [one] { $count } día
        [many] { $count } de días
       *[other] { $count } días
    }
span-weeks =
    { $count ->
        [one] { $count } semana
        [many] { $count } de semanas
       *[other] { $count } semanas
    }
span-years =
    { $count ->
        [one] { $count } año
        [many] { $count } de años
       *[other] { $count } años
    }
span-pair = { $first }, { $second }

## spectrogram- — Espectrograma

spectrogram-ceiling = Techo
    .description = Nivel que toma el color más fuerte del mapa
spectrogram-colormap = Mapa de color
    .description = Colores que usa la imagen de suave a fuerte
spectrogram-colormap-cover = Portada
spectrogram-colormap-grayscale = Escala de grises
spectrogram-colormap-ice = Hielo
spectrogram-colormap-magma = Magma
spectrogram-colormap-theme = Tema
spectrogram-colormap-viridis = Viridis
spectrogram-direction = Dirección
    .description = Borde por el que entran las columnas nuevas
spectrogram-fft-size = Tamaño de FFT
    .description = Tamaño de análisis; más grande da más detalle en frecuencia
spectrogram-floor = Suelo
    .description = Nivel que toma el color más suave del mapa
spectrogram-grid = Cuadrícula
    .description = Dibujar líneas de cuadrícula en las frecuencias rotuladas
spectrogram-high-bound = Límite superior
    .description = Frecuencia más alta que muestra la imagen
spectrogram-history = Historial
    .description = Columnas que se guardan antes de que salga la más antigua
spectrogram-hold-on-pause = Congelar en pausa
    .description = Mantener la imagen quieta durante la pausa
spectrogram-labels = Etiquetas
    .description = Mostrar cifras de frecuencia a lo largo del eje donde haya sitio
spectrogram-log-scale = Escala logarítmica
    .description = Dar a cada octava el mismo espacio en lugar de repartir en Hz
spectrogram-low-bound = Límite inferior
    .description = Frecuencia más baja que muestra la imagen
spectrogram-section-picture = Imagen
spectrogram-speed = Velocidad
    .description = Columnas añadidas por segundo mientras la imagen se desplaza
spectrogram-preset-lab = Laboratorio
spectrogram-preset-waterfall = Cascada
spectrogram-preset-ambient = Ambiente
spectrogram-preset-low-end = Graves

## spectrum- — Espectro

spectrum-axis-labels = Etiquetas de los ejes
    .description = Marcar el rango a lo ancho del panel: octavas (C1, C2, ...) o frecuencias (100, 1k, 10k)
spectrum-bar-gap = Separación de barras
    .description = Espacio entre barras; los huecos más anchos dejan menos barras
spectrum-bar-width = Ancho de barra
    .description = Qué tan gruesa se dibuja cada barra; las más finas caben en más bandas
spectrum-block-gap = Separación de bloques
    .description = La junta entre las celdas de una pila
spectrum-block-height = Alto de bloque
    .description = Qué tan alta se dibuja cada celda de una pila
spectrum-cap-gravity = Gravedad de los picos
    .description = Con qué fuerza caen las marcas de pico cuando la banda baja
spectrum-fft-size = Tamaño de FFT
    .description = Ventana de análisis; corta reacciona rápido, larga resuelve más fino
spectrum-gradient-base-color = Color base
    .description = El extremo suave de la rampa propia
spectrum-gradient-cover = Portada
spectrum-gradient-curve = Curva
    .description = Qué tan alto debe llegar un nivel antes de tomar el color de la punta. 1 mezcla por igual; más alto lo guarda para los picos
spectrum-gradient-mode = Degradado
    .description = Colorear las bandas según el volumen: la rampa del tema, los colores de la portada con el tema de la canción o un par propio
spectrum-gradient-theme = Tema
spectrum-gradient-tip-color = Color de la punta
    .description = El extremo fuerte de la rampa propia
spectrum-high-bound-description = La frecuencia más alta que analizan las barras
spectrum-high-fft-size = Tamaño de FFT agudo
    .description = Ventana de análisis para las bandas por encima de la división
spectrum-hold-on-pause = Congelar en pausa
    .description = Congelar las barras en pausa en lugar de dejarlas caer al silencio
spectrum-labels-frequency = Frecuencia
spectrum-labels-pitch = Nota
spectrum-low-bound-description = La frecuencia más baja que analizan las barras
spectrum-orientation = Orientación
    .description = El borde desde el que crecen las bandas
spectrum-outline-bars = Barras con contorno
    .description = Dibujar cada barra como un contorno hueco en lugar de una rampa rellena
spectrum-outline-width = Grosor del contorno
    .description = Grosor del trazo de las barras huecas
spectrum-peak-caps = Marcas de pico
    .description = Retener una marca en el pico reciente de cada banda
spectrum-section-bands = Bandas
spectrum-split-at = Dividir en
    .description = Donde se unen las zonas, ajustado a la barra más cercana
spectrum-split-zones = Zonas de división
    .description = Analizar por debajo y por encima de una frecuencia de división con distintos tamaños de ventana
spectrum-style = Estilo
    .description = Barras clásicas, bloques tipo LED o una línea continua
spectrum-style-bars = Barras
spectrum-style-blocks = Bloques
spectrum-style-line = Línea
spectrum-symmetry = Simetría
    .description = Plegar el espectro alrededor del centro; hacia delante pone los graves en los bordes, al revés los junta en el medio
spectrum-symmetry-forward = Directa
spectrum-symmetry-reverse = Inversa
spectrum-preset-retro = Retro
spectrum-preset-smooth = Suave
spectrum-preset-ambient = Ambiente
spectrum-preset-analyzer = Analizador

## stations- — Emisoras

stations-title = Emisoras
stations-play = Reproducir
    .description = Reproduce la emisora elegida
stations-play-count = Reproducir { $count } emisoras
stations-remove = Quitar
stations-remove-count = Quitar { $count } emisoras
stations-find = Buscar emisoras...
    .description = Abre el directorio de emisoras para buscar emisoras
stations-manage = Gestionar emisoras...
stations-import = Importar emisoras...
stations-import-empty = Ese archivo no contiene URL de flujos
stations-not-a-stream = Esa dirección no se reproduce como flujo
stations-checking = Comprobando el flujo...
stations-is-hls = Esa dirección es un flujo HLS, que las emisoras no admiten
stations-is-a-playlist = Esa dirección es una lista de reproducción; impórtala desde la lista de emisoras
stations-not-audio = Esa URL responde con { $kind }, no con audio
stations-added-unchecked = Añadida sin comprobar: el flujo no respondió ({ $reason })
stations-empty-title = Aún no hay emisoras
stations-empty = Busca una en el directorio o mantén tu propia lista en los ajustes.
stations-on-air = En antena
stations-unreachable = No se pudo conectar: { $reason }
stations-clocks = Tiempo en esta canción y en esta emisora
stations-homepage = Abrir página web

## stats- — Estadísticas

stats-bars-daily = Barras diarias; haz clic en una para abrirla
stats-bars-days = Barras de { $days } días; haz clic en una para abrirlas
stats-bars-hourly = Barras por horas, la vista más cercana
stats-bars-hours = Barras de { $hours } horas; haz clic en una para abrir su día
stats-bars-weekly = Barras semanales; haz clic en una para abrirla
stats-bucket-listens =
    { $count ->
        [one] { $count } escucha, { $ago } ({ $date })
        [many] { $count } de escuchas, { $ago } ({ $date })
       *[other] { $count } escuchas, { $ago } ({ $date })
    }
stats-chart-end-day = Medianoche
stats-chart-start-all = Primera escucha
stats-chart-start-month = Hace 30 días
stats-chart-start-week = Hace 7 días
stats-chart-start-year = Hace un año
stats-click-opens = Clic abre las estadísticas
stats-click-section = Clic
stats-count-menu = Recuento
    .description = Sobre qué periodo reciente cuenta las escuchas el número; la lista al pasar el puntero siempre las muestra todas
stats-empty-all = Aún no hay escuchas
stats-empty-range = No hay escuchas en este periodo
stats-empty-repeats = Ninguna canción sonó más de una vez en este periodo
stats-library-held = { $tracks } pistas, { $size } en memoria
stats-now = Ahora
stats-open = Abrir estadísticas
stats-open-on-click = Abrir estadísticas al hacer clic
    .description = Haz clic en el widget para abrir la ventana de estadísticas, el registro completo de escuchas
stats-play-these-tracks = Reproducir estas pistas
stats-play-this-track = Reproducir esta pista
stats-plays-count =
    { $count ->
        [one] { $count } reproducción
        [many] { $count } de reproducciones
       *[other] { $count } reproducciones
    }
stats-range-all = Siempre
stats-range-all-short = Todo
stats-range-day-short = Día
stats-range-label = Periodo
stats-range-month = Este mes
stats-range-month-short = Mes
stats-range-span = De { $from } a { $to }
stats-range-today = Hoy
stats-range-week = Esta semana
stats-range-week-short = Semana
stats-range-year = Este año
stats-range-year-short = Año
stats-readout-section = Indicador
stats-section-listens = Escuchas
stats-section-listens-over-time = Escuchas a lo largo del tiempo
stats-section-recent-listens = Escuchas recientes
stats-section-top-albums = Álbumes más escuchados
stats-section-top-artists = Artistas más escuchados
stats-section-top-genres = Géneros más escuchados
stats-section-top-tracks = Pistas más escuchadas
stats-show-change = Mostrar el cambio
    .description = Añade una ficha que compara el periodo con el anterior, al alza o a la baja; Siempre no tiene nada detrás
stats-show-number = Mostrar el número
    .description = Muestra el recuento junto al icono; desactivado, queda solo el icono con los recuentos al pasar el puntero
stats-title = Widget de estadísticas
stats-tooltip-listens = Escuchas
stats-unknown-row = No está en tu biblioteca; reprodúcela desde el panel Historial
stats-window-title = zyv - Estadísticas

## status- — Barra de estado

status-item-count = Recuento
status-item-time = Duración
status-item-albums = Álbumes
status-item-artists = Artistas
status-item-plays = Reproducciones
status-count-albums =
    { $count ->
        [one] { $count } álbum
        [many] { $count } de álbumes
       *[other] { $count } álbumes
    }
status-count-artists =
    { $count ->
        [one] { $count } artista
        [many] { $count } de artistas
       *[other] { $count } artistas
    }
status-count-plays =
    { $count ->
        [one] { $count } reproducción
        [many] { $count } de reproducciones
       *[other] { $count } reproducciones
    }
status-count-selected = { $count } seleccionadas
status-count-tracks =
    { $count ->
        [one] { $count } pista
        [many] { $count } de pistas
       *[other] { $count } pistas
    }
status-readouts = Indicadores
status-scope-selection = Selección
status-title = Estado

## tag- — Etiquetado de géneros

tag-genres-empty = Todas las pistas tienen género. Reproduce algo para volver a etiquetarlo.
tag-genres-heading = Etiquetar géneros
tag-genres-input-placeholder = Escribe un género
tag-genres-keys-hint = 1-8 elige una fila, Mayús+1-8 la añade al cuadro, Ctrl+1-8 la elige para todo el álbum, Intro aplica lo que has escrito, L busca en Last.fm, S omite, Ctrl+Z deshace
tag-genres-library-loading = La biblioteca aún se está cargando; vuelve a intentarlo en un momento.
tag-genres-no-file = La biblioteca no tiene archivo para esta pista.
tag-genres-no-suggestions = Nada que sugerir; escribe un género.
tag-genres-progress = { $at } de { $total } sin etiquetar
tag-genres-skip = Omitir
tag-genres-thinking = Leyendo el entorno...
tag-genres-undo = Deshacer
tag-genres-unwritable = Esta pista está dentro de una imagen CUE compartida, así que no se puede escribir su género. Omítela.
tag-genres-window-title = zyv - Etiquetar géneros
tag-genres-looking-up = Preguntando a Last.fm...
tag-genres-lookup = Buscar en Last.fm
tag-genres-auto-lookup = Automáticamente
tag-genres-lookup-found = Last.fm etiqueta a { $artist } como: { $tags }
tag-genres-lookup-none = Last.fm no tiene etiquetas para { $artist }.
tag-genres-lookup-off = Las búsquedas de artistas en línea están desactivadas en los ajustes.
tag-genres-why-acoustic =
    { $count ->
        [one] { $count } pista que suena parecido
        [many] { $count } de pistas que suenan parecido
       *[other] { $count } pistas que suenan parecido
    }
tag-genres-why-album =
    { $count ->
        [one] { $count } pista de este álbum
        [many] { $count } de pistas de este álbum
       *[other] { $count } pistas de este álbum
    }
tag-genres-why-artist =
    { $count ->
        [one] { $count } pista de este artista
        [many] { $count } de pistas de este artista
       *[other] { $count } pistas de este artista
    }
tag-genres-why-lookup = Last.fm
tag-genres-album-too =
    { $count ->
        [one] Etiquetar todo el álbum de la pista y su { $count } pista hermana
        [many] Etiquetar todo el álbum de la pista y sus { $count } de pistas hermanas
       *[other] Etiquetar todo el álbum de la pista y sus { $count } pistas hermanas
    }
tag-genres-apply = Aplicar
tag-genres-begin = Empezar la cola
tag-genres-col-genre = Género
tag-genres-col-match = Coincidencia
tag-genres-col-why = Motivo
tag-genres-current-genre = Género: { $genre }
tag-genres-idle = No suena nada. Empieza la cola para recorrer las pistas sin etiquetar o reproduce algo para volver a etiquetarlo.
tag-genres-no-genre = Aún sin género
tag-genres-stop = Detener la cola
tag-genres-untagged-count =
    { $count ->
        [one] { $count } pista sin etiquetar
        [many] { $count } de pistas sin etiquetar
       *[other] { $count } pistas sin etiquetar
    }
tag-genres-write-error = { $name }: { $error }
tag-genres-writing = Escribiendo { $done } de { $total }...

## tags- — Editor de etiquetas, búsqueda de metadatos, cambio de nombre y reparación

tags-editor-add-tag = Añadir
tags-editor-clear-all = borrar todo
tags-editor-form-view = Formulario
tags-editor-format-unsupported-all = Las etiquetas de este formato aún no se pueden leer ni escribir.
tags-editor-format-unsupported-some = Algunos de estos archivos están en un formato cuyas etiquetas aún no se pueden leer ni escribir.
tags-editor-failure-then-notice = { $failure } · { $notice }
tags-editor-unsupported-more = y { $count } más
tags-editor-guess-button = Deducir
tags-editor-guess-folded = { $status }; { $count } más sin mostrar
tags-editor-guess-help = / corresponde a la carpeta de arriba, %skip% descarta
tags-editor-guess-match-count = Coinciden { $hits } de { $total }
tags-editor-guess-no-match = sin coincidencia
tags-editor-guess-pattern-label = Patrón
tags-editor-loading = Cargando etiquetas...
tags-editor-look-up = Buscar
tags-editor-multiple-values = Varios valores
    .description = Se muestra en un campo cuyo valor difiere entre los archivos elegidos
tags-editor-clear-on-save = Borrar al guardar
tags-editor-additional-tags = Etiquetas adicionales ({ $count })
tags-editor-remove = quitar
tags-editor-replace = sustituir
tags-editor-replace-apply = Aplicar
tags-editor-replace-find = Buscar
tags-editor-replace-help = Se reescriben todas las coincidencias. Con las expresiones regulares activadas, $1 inserta el primer grupo. Los resultados se recortan por los bordes.
tags-editor-replace-ignore-case = Ignorar mayúsculas
tags-editor-replace-match-count = Cambian { $hits } de { $total }
tags-editor-replace-regex = Expresión regular
tags-editor-replace-with = Sustituir por
    .description = El texto que ocupa el lugar de cada coincidencia
tags-editor-reveal = Mostrar
tags-editor-save-errors = Fallaron { $count } archivos; { $error }
tags-editor-saving-progress = Guardando { $done }/{ $total }...
tags-editor-sort-names = Nombres de ordenación
    .description = Muestra también los campos de nombre de ordenación
tags-editor-table-view = Tabla
tags-editor-tag-columns = Etiquetas adicionales
tags-editor-tag-field-conflict = el campo { $field } escribe esta etiqueta
tags-editor-tag-key-placeholder = Nombre de la etiqueta
tags-editor-tag-value-placeholder = Valor de la etiqueta
tags-editor-tags-section = Etiquetas
tags-editor-unknown-partial = { $count } de { $total }
tags-editor-unread-count = No se pudieron leer las etiquetas de { $failed } de { $total } archivos
tags-editor-will-clear = se borrará
tags-editor-will-remove = se quitará
tags-editor-window-title = zyv - Editor de etiquetas
tags-write-error-copy = no se pudo copiar el archivo para escribir en él ({ $reason })
tags-write-error-open = no se pudo abrir la copia para escribir en ella ({ $reason })
tags-write-error-write = no se pudieron escribir las etiquetas ({ $reason })
tags-write-error-read = no se pudo leer el archivo ({ $reason })
tags-read-error-not-valid = no es un archivo { $format } válido
tags-read-error-no-frames = no se encontraron tramas de audio MPEG
tags-write-error-sync = no se pudo guardar en el disco la copia escrita ({ $reason })
tags-write-error-replace = no se pudo poner la copia escrita en lugar del archivo ({ $reason })
tags-write-error-audio-changed = el audio habría cambiado, así que el archivo quedó como estaba
tags-write-error-verify = las etiquetas leídas difieren de las escritas, así que el archivo quedó como estaba
tags-write-error-other = no se pudieron escribir las etiquetas ({ $reason })
tags-write-error-unsupported = aún no se pueden escribir las etiquetas de archivos { $format }
tags-write-error-fragmented = no se pueden escribir etiquetas en un MP4 fragmentado con desplazamientos absolutos
tags-guess-empty-segment = el patrón genera un nombre de carpeta o de archivo vacío
tags-guess-no-placeholders = sin marcadores
tags-guess-placeholders = Marcadores
tags-guess-skip-renders-nothing = %skip% no tiene nada que generar
tags-guess-unclosed = % sin cerrar
tags-guess-unknown-placeholder = marcador desconocido %{ $name }%
tags-matcher-blocked-arm = Activa un campo para aplicar
tags-matcher-blocked-no-match = No hay coincidencia que aplicar
tags-matcher-blocked-pick = Elige una coincidencia
tags-matcher-blocked-writing = Escribiendo las etiquetas...
tags-matcher-identify = Identificar por el sonido
tags-matcher-identify-no-duration = No hay duración de pista con la que identificar
tags-matcher-apply = Apply
tags-matcher-match-count =
    { $count ->
        [one] { $count } coincidencia
        [many] { $count } de coincidencias
       *[other] { $count } coincidencias
    }
tags-matcher-no-matches = No se encontraron coincidencias
tags-matcher-pick-match = Elige una coincidencia
tags-matcher-search-failed = La búsqueda falló: { $error }
tags-matcher-searching = Buscando...
tags-matcher-tagging = Etiquetando { $track }
tags-matcher-window-title = zyv - Buscar metadatos
tags-rename-blocked-cue = pista CUE, sin archivo propio
tags-rename-blocked-duplicate = dos pistas dan este nombre
tags-rename-blocked-occupied = ya hay un archivo ahí
tags-rename-blocked-outside-roots = fuera de todas las raíces de la biblioteca
tags-rename-blocked-unresolved = aún no está en el catálogo
tags-rename-left-at = { $error }; el archivo está ahora en { $path }
tags-rename-move-error = { $name }: { $error }
tags-rename-move-errors = Fallaron { $count } archivos; { $error }
tags-rename-moving = Moviendo { $done }/{ $total }...
tags-rename-nothing-to-move = Nada que mover
tags-rename-pattern-help = / crea una carpeta desde la raíz de la biblioteca; sin / se cambia el nombre en el sitio; la extensión sigue al archivo
tags-rename-pattern-section = Patrón
tags-rename-preview-section = Vista previa
tags-rename-unchanged = sin cambios
tags-rename-will-move = Se moverán { $count } de { $total }
tags-rename-window-title = zyv - Cambiar nombre de archivos
tags-repair-affected-files = Archivos afectados
tags-repair-scanning = Scanning...
tags-repair-scanning-count = Scanning { $tested }/{ $found }...
tags-repair-section = Reparación
tags-repair-check-to-repair = Marca un archivo para repararlo
tags-repair-count =
    { $count ->
        [one] { $count } archivo
        [many] { $count } de archivos
       *[other] { $count } archivos
    }
tags-repair-count-so-far = { $count } hasta ahora
tags-repair-label-scope = ámbito
tags-repair-no-affected = No se encontraron archivos afectados.
tags-repair-no-folder = No hay carpeta que escanear; añade una a la biblioteca o elige una.
tags-repair-pick-folder = Elegir una carpeta...
tags-repair-progress = Reparando { $done }/{ $total }...
tags-repair-rescan = Rescan
tags-repair-repair-button =
    { $count ->
        [0] Reparar
        [one] Reparar ({ $count })
        [many] Reparar ({ $count })
       *[other] Reparar ({ $count })
    }
tags-repair-result =
    { $count ->
        [one] Se reparó { $count } archivo
        [many] Se repararon { $count } de archivos
       *[other] Se repararon { $count } archivos
    }
tags-repair-result-failed = Reparados: { $count }; con error: { $failed }
tags-repair-scan = Scan
tags-repair-scan-first = Escanea primero
tags-repair-scan-hint = Escanea para encontrar archivos con etiquetas dañadas que una reescritura repara.
tags-repair-select-all = Seleccionar todo
tags-repair-select-none = No seleccionar nada
tags-repair-whole-library = Toda la biblioteca
tags-repair-window-title = zyv - Reparar etiquetas

## tasks- — Tareas en segundo plano

tasks-acoustic-all-described =
    { $count ->
        [one] La única pista escaneada está descrita por { $label }
        [many] Las { $count } de pistas escaneadas están descritas por { $label }
       *[other] Las { $count } pistas escaneadas están descritas por { $label }
    }
tasks-acoustic-off = Describir cómo suenan las pistas está desactivado en Ajustes, en Biblioteca
tasks-acoustic-partial = { $label } describe { $embedded } de { $total } pistas escaneadas
tasks-analyzing = Analizando { $progress }
tasks-bake-writing = Escribiendo etiquetas...
tasks-chip-count =
    { $count ->
        [one] { $count } tarea
        [many] { $count } de tareas
       *[other] { $count } tareas
    }
tasks-convert-starting = Iniciando ffmpeg...
tasks-converting = Convirtiendo { $progress }
tasks-count-of-total = { $done } de { $total }
tasks-embedding = Incrustando { $progress }
tasks-plugin-job = { $action } { $progress }
tasks-estimate-at = { $estimate } con { $workers }
tasks-import-failed = La última importación falló: { $error }
tasks-import-reading = Leyendo la lista de favoritas...
tasks-import-unmatched = { $count } sin coincidencia en esta biblioteca
tasks-importing = Importando { $progress }
tasks-job-acoustic = Análisis acústico
tasks-job-convert = Convertir audio
tasks-job-loved-import = Favoritas de Last.fm
tasks-job-plays-import = Reproducciones de Last.fm
tasks-job-replaygain = ReplayGain
tasks-job-scan = Escaneo de la biblioteca
tasks-job-tempo = Análisis de tempo
tasks-last-pass-stopped = La última pasada se detuvo: { $reason }
tasks-last-run-finished = La última ejecución terminó: { $count } hechas
tasks-last-run-stopped = La última ejecución se detuvo tras { $count }
tasks-library-busy = La biblioteca está ocupada
tasks-library-scanning = La biblioteca se está escaneando
tasks-measuring = Midiendo { $progress }
tasks-model-downloading = Aún se está descargando un modelo
tasks-no-library-window = No hay ninguna ventana de biblioteca abierta, así que no se pueden iniciar desde aquí
tasks-nothing-to-measure = Aún no hay nada escaneado que medir
tasks-rg-all-gain =
    { $count ->
        [one] La única pista tiene ganancia con la que sonar
        [many] Las { $count } de pistas tienen ganancia con la que sonar
       *[other] Las { $count } pistas tienen ganancia con la que sonar
    }
tasks-rg-partial = A { $missing } de { $total } pistas les falta la ganancia
tasks-scan-folder-count =
    { $count ->
        [one] { $count } carpeta
        [many] { $count } de carpetas
       *[other] { $count } carpetas
    }
tasks-scan-last-scanned = { $folders }; último escaneo hace { $ago }
tasks-scan-never-scanned = { $folders }; nunca escaneado
tasks-scan-no-folders = Aún no se han añadido carpetas. Añade una en Ajustes, en Biblioteca
tasks-start-analyze-missing = Analizar las que faltan
tasks-start-measure-missing = Medir las que faltan
tasks-start-rescan = Volver a escanear
tasks-stop = Detener
tasks-stopping = Deteniendo...
tasks-tempo-all =
    { $count ->
        [one] La única pista tiene tempo
        [many] Las { $count } de pistas tienen tempo
       *[other] Las { $count } pistas tienen tempo
    }
tasks-tempo-counted =
    { $count ->
        [one] La única pista tiene tempo
        [many] { $count } de pistas tienen tempo
       *[other] { $count } pistas tienen tempo
    }
tasks-tempo-off = Calcular el tempo de las pistas está desactivado en Ajustes, en Biblioteca
tasks-tempo-partial = A { $missing } de { $total } pistas les falta el tempo
tasks-tempo-refused =
    { $count ->
        [one] Una pista no tiene un pulso que zyv pudiera contar
        [many] { $count } de pistas no tienen un pulso que zyv pudiera contar
       *[other] { $count } pistas no tienen un pulso que zyv pudiera contar
    }
tasks-timing = Midiendo el tempo { $progress }
tasks-filling = Completando { $progress }
tasks-job-sortnames = Nombres de ordenación
tasks-sortnames-all =
    { $count ->
        [one] El único artista tiene nombre de ordenación
        [many] Los { $count } de artistas tienen nombre de ordenación
       *[other] Los { $count } artistas tienen nombre de ordenación
    }
tasks-sortnames-non-latin = , { $count } de ellos no están en alfabeto latino, { $estimate }
tasks-sortnames-nothing = Aún no hay nada escaneado que buscar
tasks-sortnames-partial = A { $missing } de { $total } artistas les falta el nombre de ordenación
tasks-start-fill-missing = Completar lo que falta
tasks-job-romanize = Romanizar
tasks-reading-takes = ; leerlos lleva { $estimate }
tasks-romanize-all =
    { $count ->
        [one] El único título, álbum o artista tiene nombre de ordenación
        [many] Los { $count } de títulos, álbumes y artistas tienen nombre de ordenación
       *[other] Los { $count } títulos, álbumes y artistas tienen nombre de ordenación
    }
tasks-romanize-nothing = Aún no hay nada escaneado que leer
tasks-romanize-partial = A { $missing } de { $total } títulos, álbumes y artistas les falta el nombre de ordenación
tasks-romanizing = Leyendo { $progress }
tasks-romanize-skipped = Se omitieron { $count } por falta del diccionario japonés
tasks-romanize-skipping = { $kanji } de ellos son kanji y necesitan el diccionario japonés de Ajustes > Biblioteca
tasks-start-romanize = Romanizar
tasks-tip = Abrir las tareas de la biblioteca
tasks-window-title = zyv - Tareas
tasks-working-out-missing = Averiguando qué falta...
tasks-rest-takes = ; el resto lleva { $estimate }
tasks-measuring-takes = ; medirlas lleva { $estimate }
tasks-working-out-takes = ; calcularlas lleva { $estimate }
tasks-time-left = ; quedan { $left }
tasks-failed-suffix = ({ $count } con error)
tasks-file-suffix = - { $file }
tasks-no-beat-suffix = ({ $count } sin pulso claro)
tasks-estimate-at-workers = ({ tasks-estimate-at })

## theme- — Cambio de tema

theme-toggle-to-dark = Cambiar al tema oscuro
theme-toggle-to-light = Cambiar al tema claro

## tile- — Caras de mosaico

tile-face-mosaic = Mosaico de portadas
tile-face-tinted = Mosaico teñido
tile-face-gradient = Tarjeta degradada
tile-face-color = Tarjeta de color

## toast- — Avisos

toast-copied = Copiado al portapapeles

## track- — Título e información de la pista

track-plays-count =
    { $count ->
        [one] { $digits } reproducción
        [many] { $digits } de reproducciones
       *[other] { $digits } reproducciones
    }
track-title-not-savable = Ponle título a la pista para guardarla
track-title-saving = Guardando el título...
track-title-window-title = zyv - Cambiar nombre de la pista
track-info-color-output-chip = Colorear la ficha de salida
    .description = Muestra en el color de la ficha el paso al mezclador compartido o una pista remuestreada; desactivado, lo indica un pequeño aviso
track-info-cycle-every = Cambiar cada
    .description = Cuánto se muestra cada grupo de filas antes del siguiente
track-info-cycle-rows = Alternar filas
    .description = Alterna entre filas en lugar de mostrarlas todas a la vez
track-info-delay = Retardo
    .description = Cuánto tiempo se detiene una línea que se desplaza en cada extremo
track-info-marquee = Marquesina
    .description = Qué hace una línea demasiado larga para el panel
track-info-menu-overflow = Desbordamiento
track-info-next = Siguiente: { $line }
track-info-opening = abriendo...
track-info-output-fallback = El dispositivo rechazó la salida exclusiva, así que la reproducción pasa por el mezclador compartido. El dispositivo informó: { $reason }
track-info-output-resample-exclusive = Este archivo es de { $source } kHz y la tarjeta aceptó { $device } kHz, así que cada muestra se convierte al salir. El dispositivo no quiso funcionar a la frecuencia propia del archivo.
track-info-output-resample-mixer = Este archivo es de { $source } kHz y el mezclador funciona a { $device } kHz, así que cada muestra se convierte al salir. El modo exclusivo entregaría a la tarjeta la frecuencia propia del archivo.
track-info-output-resample-exclusive-stream = Este flujo es de { $source } kHz y la tarjeta aceptó { $device } kHz, así que cada muestra se convierte al salir. El dispositivo no quiso funcionar a la frecuencia propia del flujo.
track-info-output-resample-mixer-stream = Este flujo es de { $source } kHz y el mezclador funciona a { $device } kHz, así que cada muestra se convierte al salir. El modo exclusivo entregaría a la tarjeta la frecuencia propia del flujo.
track-info-overflow-loop = Bucle
track-info-overflow-scroll = Desplazar
track-info-overflow-truncate = Recortar
track-info-queued-count = { $count } en cola
track-info-row-size = Tamaño de la fila { $number }
    .description = Qué tamaño tiene el texto de esta fila
track-info-speed = Velocidad
    .description = A qué velocidad se desplaza una línea larga
track-info-text-size = Tamaño del texto
    .description = El tamaño del texto
track-info-preset-ticker = Teletipo
track-info-preset-stacked = Apilado
track-info-preset-technical = Técnico
track-info-preset-rotating = Rotativo

## tracking- — Seguimiento de la reproducción

tracking-title = Seguimiento
tracking-follow = Seguir lo que suena
    .description = Muestra la pista que suena y se desplaza hasta ella cada vez que cambia
tracking-resume = Volver en reposo
    .description = Vuelve a la pista que suena cuando dejas de explorar
tracking-smooth = Desplazamiento suave
    .description = Se desliza hasta la pista en lugar de saltar

## transport- — Transporte

transport-favourite-add = Añadir a favoritos
transport-favourite-half-here = Favorita aquí, pero no en el servicio del complemento. Haz clic para añadirla allí
transport-favourite-half-there = Favorita en el servicio del complemento, pero no aquí. Haz clic para añadirla aquí
transport-favourite-nothing = Nada que marcar como favorito
transport-favourite-remove = Quitar de favoritos
transport-live = EN DIRECTO
transport-live-opening = Conectando con la emisora
transport-opening-track = Abriendo la pista
transport-live-reconnecting = Se cortó el flujo; reconectando
transport-live-dropped = El flujo ya no está
transport-live-jump = Ir al directo
transport-pieces = Elementos
    .description = Arrastra a lo largo de una fila para reordenar y entre filas para mover; la x y el más de una ficha ocultan y muestran

## tray- — Bandeja del sistema

tray-open = Abrir
tray-pause = Pausa
tray-play = Reproducir
tray-quit = Salir

## unit- — Unidades

unit-percent = { $value } %

## updater- — Actualizador

updater-already-latest = Ya es la última versión
updater-checksum-mismatch = la suma de comprobación de la descarga es { $digest }, no la { $expected } que indica la versión
updater-checksum-missing-entry = { $sums } no tiene entrada para { $name }
updater-no-asset = La versión no tiene ninguna descarga llamada { $name }
updater-no-checksums = La versión no tiene { $sums }
updater-no-release-build = Esta compilación no se actualiza sola; consigue las versiones nuevas donde conseguiste esta
updater-overran = La descarga fue más larga de lo que indicaba la versión
updater-short = La descarga se detuvo tras { $done } de { $bytes } bytes
updater-size-mismatch = El servidor anunció { $claimed } bytes, pero la versión ocupa { $bytes } bytes

## valign- — Alineación vertical

valign-row = Alineación vertical
    .description = Dónde se coloca el contenido cuando al panel le sobra altura
valign-top = Arriba
    .description = Coloca el contenido arriba
valign-middle = En medio
valign-bottom = Abajo

## viz- — Secciones de los visualizadores

viz-section-analysis = Análisis
viz-section-color = Color
viz-section-peaks = Picos
viz-section-playback = Reproducción
viz-section-scale = Escala
viz-section-signal = Señal

## volume- — Volumen

volume-item-icon = Icono
volume-item-slider = Deslizador
volume-item-percent = Porcentaje
    .description = El volumen como número
volume-pieces = Elementos
    .description = Arrastra a lo largo de la barra para reordenar; arrastra entre las filas, o usa la x y el más de una ficha, para ocultar y mostrar. Con el porcentaje oculto, lo muestra la descripción del altavoz
volume-readout = Indicador
    .description = Muestra el nivel como porcentaje o como la ganancia en decibelios que aplica
volume-readout-decibels = Decibelios
volume-readout-percent = Porcentaje
volume-stretch = Estirar
    .description = Deja que el deslizador llene el panel en lugar de limitar su ancho
volume-tip-mute = Silenciar
volume-tip-mute-level = Silenciar, { $level }
volume-tip-unmute = Activar sonido
volume-tip-unmute-level = Activar sonido, { $level }
volume-preset-fader = Fader
volume-preset-icon-only = Solo icono

## vu- — Vúmetro

vu-ballistics = Balística
    .description = VU integra el volumen despacio; Pico sube de golpe y baja suave
vu-ballistics-peak = Pico
vu-ballistics-vu = VU
vu-cap-gravity = Gravedad de los picos
    .description = Con qué fuerza caen las marcas de pico cuando el medidor baja
vu-channels = Canales
    .description = Separar el par estéreo o juntarlo en un solo medidor
vu-channels-mono = Mono
vu-channels-stereo = Estéreo
vu-db-scale = Escala dB
    .description = Dibujar líneas de guía con etiquetas en las marcas de dB detrás de los medidores
vu-gradient-mode = Degradado
    .description = Colorear los medidores según el nivel: la rampa del tema, los colores de la portada con el tema de la canción o un par propio
vu-hold-on-pause = Congelar en pausa
    .description = Congela los medidores en pausa en lugar de dejarlos caer al silencio
vu-orientation = Orientación
    .description = El borde desde el que crecen los medidores
vu-peak-caps = Marcas de pico
    .description = Retener una marca en el pico reciente de cada medidor
vu-section-meter = Medidor
vu-segment-gap = Separación de segmentos
    .description = La junta entre las celdas de una pila
vu-segment-height = Alto de segmento
    .description = Qué tan alta se dibuja cada celda de una pila
vu-style = Estilo
    .description = Una columna continua o segmentos tipo LED
vu-style-continuous = Continuo
vu-style-segments = Segmentos
vu-preset-analog = Analógico
vu-preset-led-ladder = Escalera de LED
vu-preset-peak-hold = Retención de picos
vu-preset-mono-strip = Tira mono

## wall- — Muros de mosaicos

wall-dim-always = Siempre
    .description = Mantiene los mosaicos en segundo plano aunque no suene nada; solo el mosaico bajo el puntero se ve del todo
wall-dim-amount = Cantidad de atenuación
    .description = Cuánto se atenúan los demás mosaicos; con 100 % desaparecen
wall-gap = Separación
    .description = Espacio entre los mosaicos
wall-name-alignment = Alineación del nombre
    .description = Alinea los rótulos bajo sus mosaicos
wall-rounding = Redondeo
    .description = Redondea las esquinas de cada mosaico; 100 % es un círculo
wall-section-picking = Selección
wall-show-counts = Mostrar recuentos
    .description = El recuento de álbumes y pistas bajo cada nombre
wall-tile-size = Tamaño del mosaico
    .description = El lado más ancho de los mosaicos; las columnas reparten el ancho del panel por igual

## waveform- — Forma de onda

waveform-bar-gap = Separación de barras
    .description = Espacio entre las barras; sin espacio se funden en una sola forma
waveform-bar-width = Ancho de barra
    .description = Ancho de cada barra de la franja
waveform-outline = Contorno
    .description = Trazar el contorno de las barras en lugar de rellenarlas
waveform-loudness = Banda de sonoridad
    .description = Dibujar la sonoridad como una banda más plana dentro de los picos
waveform-shade-played = Sombrear lo reproducido
    .description = Teñir el fondo detrás de la parte ya reproducida
waveform-split-bars = Colores de barra separados
    .description = Colorear las barras a cada lado del cabezal con sus propios colores
waveform-played-bars = Barras reproducidas
    .description = Color de las barras detrás del cabezal
waveform-unplayed-bars = Barras sin reproducir
    .description = Color de las barras delante del cabezal
waveform-gradient-mode = Origen del color
    .description = De dónde toman las barras sus colores
waveform-scrobble-marker = Marca de scrobble
    .description = Marcar el punto en que la pista cuenta como scrobbleada
waveform-bookmarks = Marcadores
    .description = Mostrar los marcadores de la pista como cheurones en el borde inferior
waveform-split-channels = Separar canales
    .description = Dibujar los canales izquierdo y derecho en filas separadas
waveform-live-mode = Forma en directo
    .description = Lo que dibuja la franja mientras suena una transmisión en directo
waveform-live-trace = Trazo
waveform-live-motion = Movimiento
waveform-live-window = Ventana en directo
    .description = Segundos de la transmisión que abarca el trazo en movimiento
waveform-live-expression = Expresión de movimiento
    .description = La forma dibujada para una transmisión en directo, en x y el tiempo t
waveform-live-expression-error = { $reason }, así que la barra dibuja la forma predeterminada
waveform-section-live = En directo
waveform-streaming = TRANSMITIENDO
waveform-unavailable = No hay forma de onda para esta pista
waveform-preset-progress = Progreso
waveform-preset-solid = Sólido
waveform-preset-outline = Contorno
waveform-preset-stereo = Estéreo
waveform-preset-blocks = Bloques

## welcome- — Bienvenida y visita guiada

welcome-add-folder = Añadir carpeta
welcome-folder-added = { $folder } ya está en la biblioteca; sus pistas aparecen a medida que se leen
welcome-folder-busy = La biblioteca está ocupada; vuelve a añadir { $folder } cuando termine
welcome-and = y
welcome-back = Atrás
welcome-card-menubar-title = Barra de menús
welcome-card-music-title = Música
welcome-card-panels-title = Paneles
welcome-card-playback-title = Reproducción
welcome-card-rearranging-title = Reorganizar
welcome-card-settings-title = Ajustes
welcome-close = Cerrar
welcome-design-mode-note = Para reorganizar hace falta el modo diseño, activado por defecto en la parte superior de ese menú. Desactivado, bloquea la disposición para que una configuración terminada no se mueva sin querer.
welcome-done = Hecho
welcome-drop-note = Suéltalo en el borde de un panel para dividirlo ahí o en el centro para compartir un grupo de pestañas; «Desacoplar» en su menú le da una ventana propia.
welcome-key-left-click = Clic izquierdo
welcome-key-middle-mouse = Botón central
welcome-layout-note = Guarda una organización como disposición; un espacio de trabajo reúne disposiciones y paleta en un aspecto que se puede compartir.
welcome-menu-add = Añadir al menú de aplicaciones
    .description = Añade un lanzador y asociaciones de archivos para esta AppImage
welcome-menu-failed = No se pudo añadir la entrada de menú
welcome-menu-not-now = Ahora no
welcome-menu-note = Una AppImage no se registra sola. Esto añade un lanzador y las asociaciones de archivos de audio; no cambia nada fuera de tu carpeta personal.
welcome-menu-title = ¿Añadir zyv a tu menú de aplicaciones?
welcome-menubar-after = dos veces para dejarla fija.
welcome-menubar-before = Con la barra de menús oculta, mantén pulsado
welcome-menubar-mid = para que vuelva a flotar sobre el panel, o pulsa
welcome-music-note = zyv la escanea en la biblioteca y los archivos se quedan donde están. Puedes añadir más carpetas en Ajustes, en Biblioteca.
welcome-next = Siguiente
welcome-or = o
welcome-panels-note = Cada superficie es un panel, y el menú Paneles de la barra de menús abre más.
welcome-playback-after = avanza o retrocede.
welcome-playback-before = reproduce o pausa;
welcome-quickplay-after = y sonará.
welcome-quickplay-before = abre la reproducción rápida: escribe una pista, pulsa
welcome-rearrange-after = en cualquier parte de un panel para moverlo.
welcome-rearrange-before = Arrastra una pestaña o mantén pulsado
welcome-settings-hint-after = abre los ajustes: la paleta, la transparencia y el comportamiento.
welcome-shelf-caption = Elegir uno sustituye el aspecto de la ventana principal y cierra la visita. Esta ventana está siempre en Aplicación > Bienvenida.
welcome-stage-lead-quick-start = Elige un espacio de trabajo y la ventana principal cambia a él: disposiciones, paleta, todo el aspecto.
welcome-stage-lead-welcome = Un reproductor de música y una biblioteca que organizas a tu manera.
welcome-stage-title-quick-start = Inicio rápido
welcome-stage-title-welcome = Te damos la bienvenida a zyv
welcome-step-hint-after = , o con los botones de abajo.
welcome-step-hint-before = Avanza con
welcome-tile-by = de { $author }
welcome-tour-intro = Una visita rápida por dónde entra la música y dónde se fija el aspecto. Termina en el estante de espacios de trabajo incluidos, a un clic cada uno.
welcome-window-title = zyv - Bienvenida

## window- — Controles de ventana

window-controls-close = Cerrar
window-controls-maximize = Maximizar
window-controls-mini-toggle = Alternar mini
window-controls-minimize = Minimizar
window-controls-pieces = Botones
    .description = Arrastra a lo largo de la barra para reordenar; arrastra entre las filas, o usa la x y el más de una ficha, para ocultar y mostrar. El botón mini aparece cuando hay una disposición mini asignada
window-controls-pin = Fijar
window-controls-pin-mini-only = Fijar solo en mini
    .description = Muestra el botón de fijar solo cuando la ventana está en la disposición mini. Fijar en Wayland requiere KWin y una instalación fuera de Flatpak
window-controls-pin-tip-off = Dejar de mantener encima de las demás ventanas
window-controls-pin-tip-on = Mantener encima de las demás ventanas
window-controls-style = Estilo
    .description = Iconos planos o los semáforos de macOS
window-controls-style-icons = Iconos
window-controls-title = Controles de ventana
window-controls-traffic-lights = Semáforos

## workspace- — Espacios de trabajo

workspace-apply-body = Esto sustituye todo el aspecto: disposiciones, paleta y apariencia.
workspace-apply-failed = No se pudo leer este espacio de trabajo, así que no ha cambiado nada.
workspace-apply-imported-body = Se ha guardado en tus espacios de trabajo. Aplicarlo ahora sustituye todo el aspecto: disposiciones, paleta y apariencia.
workspace-apply-imported-title = Importado «{ $name }»
workspace-apply-screen-shader-named = Aplica el shader superpuesto { $name } sobre toda la ventana.
workspace-apply-screen-shader-plain = Aplica un shader superpuesto sobre toda la ventana.
workspace-apply-shader-count =
    { $count ->
        [one] Incluye { $count } shader: { $names }
        [many] Incluye { $count } de shaders: { $names }
       *[other] Incluye { $count } shaders: { $names }
    }
workspace-requires-missing =
    { $count ->
        [one] Usa un complemento que no está en marcha: { $plugins }
        [many] Usa { $count } de complementos que no están en marcha: { $plugins }
       *[other] Usa { $count } complementos que no están en marcha: { $plugins }
    }
workspace-apply-shaders-approve-body = Aprobarlos deja que se ejecuten en este equipo. Aplicarlo sin ellos deja el aspecto desnudo, con los shaders todavía en su grupo.
workspace-apply-shaders-plain-body = Aplicarlo sin ellos deja el aspecto desnudo, con los shaders todavía en su grupo.
workspace-byline-author = de { $author }
workspace-byline-version = versión { $version }
workspace-context-add-panel = Añadir panel
workspace-dialog-apply = Aplicar
workspace-dialog-apply-title = ¿Aplicar «{ $name }»?
workspace-dialog-approve-apply = Aprobar y aplicar
workspace-dialog-cancel = Cancelar
workspace-dialog-close = Cerrar
workspace-dialog-close-title = ¿Cerrar «{ $name }»?
workspace-dialog-export = Exportar
workspace-dialog-layout-name-placeholder = Nombre de la disposición
workspace-dialog-not-now = Ahora no
workspace-dialog-overwrite = Sobrescribir
workspace-dialog-overwrite-title = ¿Sobrescribir «{ $name }»?
workspace-dialog-save = Guardar
workspace-dialog-save-layout-title = Guardar disposición
workspace-dialog-save-workspace-title = Guardar espacio de trabajo
workspace-dialog-with-shaders = Con shaders
workspace-dialog-without-shaders = Sin shaders
workspace-dialog-workspace-name-placeholder = Nombre del espacio de trabajo
workspace-drop-add-queue = Añadir a la cola
workspace-drop-play-now = Reproducir ahora
workspace-hint-or = o
workspace-hint-then = y después
workspace-import = Importar
workspace-launcher-hint = Añade tu primer panel para empezar a construir, o elige un preajuste en Espacio de trabajo > Aplicar espacio de trabajo
workspace-launcher-need-help = ¿Necesitas ayuda?
workspace-launcher-open-welcome = Abrir la ventana de bienvenida
workspace-launcher-title = Una ventana vacía
workspace-layout-apply-body = Esto sustituye la disposición actual de esta ventana.
workspace-layout-overwrite-body = Esto sustituye la disposición guardada por la actual.
workspace-layout-preset-restore-failed = No se pudo restaurar el preajuste de disposición de esta ventana, así que empieza vacía.
workspace-layout-restore-failed = No se pudo restaurar la disposición guardada, así que esta ventana empieza vacía.
workspace-mini-tip-back = Volver a la disposición completa
workspace-mini-tip-shrink = Reducir al reproductor mini
workspace-overwrite-body = Esto sustituye el espacio de trabajo guardado por el aspecto actual.
workspace-panel-locked-close-body = Este panel está fijado en su sitio. Cerrarlo lo saca de la disposición.
workspace-save-current = Guardar el actual
workspace-screen-shader-hint-before = Desactívalo cuando quieras con
workspace-workspace-restore-failed = No se pudo restaurar la disposición del espacio de trabajo, así que esta ventana empieza vacía.
workspace-shipped-default = (Predeterminado)
workspace-shipped-default-blurb = El aspecto de zyv recién instalado: superficies translúcidas sobre el escritorio, sin marco de ventana y sin teñido por la portada. El punto de partida del que se apartan todos los demás aspectos de aquí.
workspace-shipped-critters-blurb = Toda la aplicación como un grabado de 1 bit: un tramado ordenado sobre cada superficie, tonos que se aplastan con los subgraves y un muro de ruido que se retuerce con la canción, a la manera de los grabados que lo inspiraron.
workspace-shipped-diffuse-blurb = Solo el álbum que suena: la portada y la tarjeta de reproducción como un grupo que llena la ventana, superficies transparentes sobre el fondo, sin juntas. La biblioteca, la cola y la letra esperan en un cajón en el borde derecho, que se desliza sobre la música al pasar el puntero por el asa. Monocromo, así que el color lo ponen las portadas.
workspace-shipped-metro-blurb = Paneles planos y filas holgadas en Segoe UI, con el tema según la portada activado para que toda la paleta siga a la portada que suene.
workspace-shipped-phosphor-blurb = Todo en monoespaciada. Consolas, verde sobre negro, sin portada en la reproducción rápida: una terminal que resulta que reproduce música.
workspace-shipped-vinylux-blurb = La portada convertida en un CD circular, los campos de metadatos a la izquierda y las pistas agrupadas por álbum con puntos de valoración.
workspace-shipped-dentreck-blurb = La disposición con la que discute todo este proyecto. Paneles opacos, columnas de filtro por artista y álbum, una tabla de pistas densa y la barra de menús justo donde siempre estuvo.
workspace-shipped-llama-klangor-blurb = Otro reproductor clásico tal como lo recuerdas y no tal como era: Tahoma, oscuro, sin marco, un espectro de puntos en la parte superior y un modo persiana en la disposición mini.

## dictionary- — Diccionarios de lectura

dictionary-summary-ipadic = El diccionario japonés que da las lecturas de los kanji. Sin él, el kana y el hangul se siguen romanizando y el chino se sigue leyendo en pinyin, pero un título con kanji se omite
font-picker-default = Predeterminada
font-picker-search = Buscar fuentes
status-report-indexed = { $count } indexadas
status-report-unchanged = { $count } sin cambios
status-report-untagged = { $count } sin etiquetas
status-report-removed = { $count } eliminadas
status-report-unreachable =
    { $count ->
        [one] { $count } carpeta inaccesible
        [many] { $count } carpetas inaccesibles
       *[other] { $count } carpetas inaccesibles
    }
status-report-stopped-early = detenido antes de terminar
status-report-updated = { $count } actualizadas
status-report-renamed = { $count } renombradas

## reason-
reason-no-connection = sin conexión
reason-not-utf8 = el contenido no es UTF-8 válido
reason-cut-short = la petición se interrumpió: hay una orden esperando
reason-bad-url = dirección no válida
reason-unknown-scheme = la dirección no es http ni https
reason-too-many-redirects = demasiadas redirecciones
reason-bad-status = no se pudo leer la línea de estado de la respuesta
reason-bad-header = no se pudo leer un encabezado de la respuesta
reason-http-error = error del protocolo HTTP
reason-bad-proxy = ajuste de proxy no válido
reason-proxy-unreachable = no se pudo llegar al proxy
reason-proxy-refused = el proxy rechazó las credenciales
reason-host-not-found = no se encontró el nombre del equipo
reason-connect-failed = no se pudo establecer la conexión
reason-network-error = la conexión se cortó
reason-service-returned = el servicio respondió { $status }
reason-server-returned = el servidor respondió { $status }
reason-no-trash = no hay una papelera utilizable
reason-not-trashed = no se pudo mover a la papelera
reason-not-appimage = zyv no se ejecuta desde una AppImage
reason-no-data-folder = no hay carpeta de datos de usuario donde poner la entrada
reason-nothing-to-measure = no queda nada por medir
reason-nothing-to-analyze = no queda nada por analizar
reason-nothing-to-romanize = no queda nada por romanizar
reason-cancelled = cancelado
reason-server-error = el servidor devolvió un error
reason-unrecognized-answer = no se entendió la respuesta
reason-no-token = la respuesta no trae ningún token
reason-no-session = la respuesta no trae ninguna sesión
reason-no-weights = este modelo no tiene pesos
reason-no-audiodb-key = no hay clave de TheAudioDB
reason-no-acoustid-key = no hay clave de aplicación de AcoustID
reason-no-image = el servidor no devolvió ninguna imagen
reason-system-eacces = permiso denegado
reason-system-eperm = operación no permitida
reason-system-enoent = no existe el archivo o la carpeta
reason-system-enospc = no queda espacio en el disco
reason-system-edquot = cuota de disco superada
reason-system-erofs = el disco es de solo lectura
reason-system-eexist = ya existe
reason-system-eisdir = es una carpeta
reason-system-enotdir = una parte de la ruta no es una carpeta
reason-system-enotempty = la carpeta no está vacía
reason-system-eio = error de entrada/salida
reason-system-ebusy = archivo o dispositivo ocupado
reason-system-etxtbsy = el archivo está en uso
reason-system-exdev = está en otro sistema de archivos
reason-system-enametoolong = el nombre es demasiado largo
reason-system-eloop = demasiados enlaces simbólicos
reason-system-emfile = demasiados archivos abiertos
reason-system-enomem = memoria insuficiente
reason-system-econnrefused = conexión rechazada
reason-system-etimedout = se agotó el tiempo de conexión
reason-system-ehostunreach = no se puede llegar al equipo
reason-system-enetunreach = no se puede llegar a la red
reason-system-econnreset = se restableció la conexión
reason-system-epipe = se cerró la conexión
