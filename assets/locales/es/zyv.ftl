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
###   Last.fm, Subsonic, MilkDrop, WGSL) no se traducen.

## about- — Acerca de

about-check-failed = No se pudo conectar con GitHub
about-check-for-updates = Buscar actualizaciones
about-checking = Comprobando...
about-download = Descargar
about-downloading = Descargando... { $percent } %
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
art-shadows = sombra proyectada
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
artist-grid-dim-while-playing = Atenuar al reproducir
artist-grid-follow-description = Desplazarse al artista que suena cada vez que cambia la pista
artist-grid-group-mode = Un mosaico por
    .description = El artista del álbum acreditado mantiene a los invitados de un disco con el grupo que lo publicó; el artista de la pista separa cada colaboración en un mosaico propio
artist-grid-pick-filters = Elegir filtra la biblioteca
    .description = Al hacer clic en un artista, la biblioteca se reduce a ese artista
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

bake-window-title = zyv - Incrustar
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
    .description = Muestra la imagen del artista tenue detrás del texto
biography-background-opacity = Opacidad del fondo
    .description = Con qué intensidad se ve la imagen de fondo
biography-cycle = Alternar imágenes de cabecera
    .description = Recorre las imágenes del artista en la cabecera
biography-cycle-interval = Intervalo de cambio
    .description = Cuánto tiempo se queda cada imagen de cabecera antes de la siguiente
biography-fill-width = Llenar el ancho
    .description = Estira la imagen de cabecera a todo el ancho del panel
biography-flag = Bandera del país
    .description = Muestra la bandera del país del artista
biography-from-lastfm = De Last.fm
biography-header-banner = Franja
    .description = Muestra la imagen de cabecera como una franja estrecha
biography-header-blur = Encajar con fondo difuminado
    .description = Encaja la imagen entera en la cabecera y rellena el resto con una copia difuminada
biography-header-fanart = Fanart
    .description = Prefiere fanart panorámico para la cabecera
biography-header-height = Altura de la cabecera
    .description = Qué altura tiene la cabecera
biography-header-image = Imagen de cabecera
    .description = Muestra una imagen del artista en la parte superior
biography-header-overlay = Título sobre la cabecera
    .description = Escribe el nombre del artista sobre la imagen de cabecera
biography-keep-aspect = Mantener proporciones
    .description = Conserva las proporciones originales de la imagen de cabecera
biography-listeners-count = { $count } oyentes
biography-looking-up = Buscando { $name }
biography-name-source = Nombre desde
    .description = Qué etiqueta da nombre al artista cuya biografía se muestra
biography-no-artist-tag = Sin etiqueta de artista
    .description = Se muestra cuando la pista que suena no tiene etiqueta de artista
biography-no-text = Aún no hay biografía
biography-not-found = No se encontró nada sobre { $name }
biography-plays-count = { $count } reproducciones
biography-profile = Origen y años
    .description = Muestra de dónde es el artista y los años en que estuvo en activo
biography-refresh = Actualizar biografía
biography-seconds = { $count } s
biography-similar-artists = Artistas similares
    .description = Enumera artistas parecidos a este
biography-similar-heading = Similares
biography-stats = Estadísticas
    .description = Muestra los oyentes y las reproducciones del artista
biography-tags = Etiquetas
    .description = Muestra las etiquetas que los oyentes dieron al artista
biography-title = Biografía
biography-top-tracks = Pistas más escuchadas
    .description = Enumera las pistas más reproducidas del artista
biography-top-tracks-count = Número de pistas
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
button-editor-color = Color
button-editor-tip = Texto emergente
button-editor-tip-placeholder = Lo que se muestra al pasar el puntero

## choice- — Opciones comunes

choice-both = Ambos
choice-dim = Atenuar
choice-hide = Ocultar
