### Textos do zyv em português do Brasil (pt-BR). Este recurso espelha o de
### origem (en-CA) chave por chave e na mesma ordem.
###
### Glossário: um único termo por conceito em todo o recurso.
###   track = faixa · album = álbum · artist = artista · queue = fila
###   playlist = playlist · panel = painel · workspace = espaço de trabalho
###   layout = layout · shader = shader · preset = predefinição
###   pass = passada (de análise) · scrobble = scrobble · listen = audição
###   library = biblioteca · tag = tag · cover = capa · folder = pasta
###   file = arquivo · settings = configurações · bookmark = marcador
###   favourite = favorito · chip = chip · tile = bloco · seek bar = barra de progresso
###   tooltip = dica · source = fonte · signal = sinal · route = rota
###   Nomes de formatos, protocolos e serviços (FLAC, ReplayGain, MPRIS,
###   Last.fm, Subsonic, Milkdrop, WGSL) não são traduzidos.

## about- — Sobre

about-check-failed = Não foi possível acessar o GitHub
about-check-for-updates = Verificar atualizações
about-checking = Verificando...
about-download = Baixar
about-downloading = Baixando... { $percent }%
about-get-it = Obter
about-license-lead = Licença:
about-notice-lead = Avisos de terceiros:
about-release-notes = Notas da versão
about-restart-now = Reiniciar agora
about-up-to-date = Você está na versão mais recente
about-update-failed = A atualização falhou: { $error }
about-version = Versão { $version }
about-version-available = A versão { $version } está disponível
about-version-ready = A versão { $version } está pronta
about-window-title = zyv - Sobre
about-copyright = Copyright

## ago- — Tempo decorrido

ago-just-now = agora mesmo
ago-minutes = há { $count } min
ago-hours = há { $count } h
ago-days = há { $count } d
ago-weeks = há { $count } sem
ago-years = há { $count } a

## align- — Alinhamento

align-row = Alinhamento
    .description = Onde o conteúdo fica quando o painel tem espaço sobrando

## arrange- — Arranjo dos chips

arrange-shown = Visíveis
    .description = Os chips posicionados, na ordem em que aparecem
arrange-hidden = Ocultos
    .description = Os chips não posicionados; arraste um para cima para mostrá-lo
arrange-add-row = Adicionar linha

## art- — Carrossel de capas

art-always = Manter as capas recuadas mesmo quando nada toca; só a capa sob o ponteiro aparece por inteiro
art-convert = Converter...
    .description = Converte as faixas escolhidas para outro formato
art-covers-section = Capas
art-desaturate = Deixa em tons de cinza todas as capas, exceto a do álbum que está tocando; passar o ponteiro devolve a cor da capa
art-dim-while-playing = Esmaece todas as capas, exceto a do álbum que está tocando; passar o ponteiro acende a capa de novo
art-disc-style = Estilo do disco
art-edit-tags = Editar tags...
    .description = Abre o editor de tags com as faixas escolhidas
art-fill-panel = Preencher o painel
art-follow-description = Rolar até o álbum que está tocando sempre que a faixa mudar
art-glow = Brilho
art-label-position = Posição do rótulo
art-letter-rail = Barra de letras
art-layout-section = Layout
art-perspective = Perspectiva
art-recede = Recuo
art-spacing = Espaçamento
art-stride = Passo
art-visible = Capas visíveis
art-tilt = Inclinação
art-reflections = Reflexos
art-resume-description = Voltar ao álbum que está tocando quando você para de navegar
art-shadows = Sombras
art-smooth-description = Deslizar até o álbum em vez de pular
art-title = Carrossel de álbuns
art-vertical-layout = Layout vertical
art-preset-gallery = Galeria
art-preset-spotlight = Destaque
art-preset-browse = Navegar
art-preset-jukebox = Jukebox

## artist- — Grade de artistas

artist-grid-clear-picked = Limpar artistas escolhidos
    .description = Limpa os artistas escolhidos nesta grade
artist-grid-desaturate = Dessaturar ao tocar
    .description = Deixa em tons de cinza todos os blocos, exceto o do artista que está tocando; passar o ponteiro devolve a cor ao bloco
artist-grid-dim-while-playing = Esmaecer ao tocar
    .description = Esmaece todos os blocos, exceto o do artista que está tocando; passar o ponteiro reacende o bloco
artist-grid-follow-description = Rolar até o artista que está tocando sempre que a faixa mudar
artist-grid-group-mode = Um bloco por
    .description = O artista do álbum creditado mantém os convidados de um disco junto ao nome que o lançou; o artista da faixa separa cada participação em um bloco próprio
artist-grid-pick-filters = Escolher filtra a biblioteca
    .description = Clicar em um artista restringe a ele todo painel que segue a busca compartilhada; desligado, o clique é só uma seleção
artist-grid-play-artists = Tocar { $count } artistas
artist-grid-portraits = Fotos dos artistas
    .description = Mostra a foto de cada artista, buscada uma vez por nome e guardada no disco; desativado, mostra a capa do primeiro álbum
artist-grid-resume-description = Voltar ao artista que está tocando quando você para de navegar
artist-grid-section-grouping = Agrupamento
    .description = Como os artistas são agrupados em blocos
artist-grid-show-names = Mostrar nomes
    .description = Escreve o artista sob cada bloco em vez de só ao passar o ponteiro
artist-grid-smooth-description = Deslizar até o artista em vez de pular
artist-grid-tally =
    { $albums ->
        [one] { $albums } álbum, { $tracks } faixa(s)
        [many] { $albums } de álbuns, { $tracks } faixa(s)
       *[other] { $albums } álbuns, { $tracks } faixa(s)
    }
artist-grid-track-artist = Artista da faixa
    .description = Um bloco para cada artista de faixa
artist-grid-preset-spotlight = Destaque
artist-grid-preset-compact = Compacto
artist-grid-preset-browse = Navegar
artist-grid-preset-shelf = Estante
artist-grid-preset-portraits = Retratos

## autoeq- — AutoEq

autoeq-window-title = AutoEq
autoeq-placeholder = Buscar fone ou IEM (ex.: HD 600, AirPods, Zero)...
autoeq-search = Buscar no AutoEq
autoeq-searching = Buscando...
autoeq-loading = Carregando o banco de dados do AutoEq...
autoeq-none = Nenhum perfil de fone corresponde a "{ $text }"
autoeq-failed = Erro do AutoEq: { $reason }
autoeq-apply = Aplicar
autoeq-applied = Aplicado
autoeq-import-file = Importar arquivo de predefinição
autoeq-save = Salvar
autoeq-saved = Salvo
    .description = Este perfil está salvo neste computador
autoeq-saved-info = Salvo como "{ $name }"
autoeq-save-failed = Não foi possível gravar o arquivo de predefinição
autoeq-applied-info = Aplicado: { $name } ({ $source })
autoeq-applied-info-preamp = Aplicado: { $name } ({ $source }), pré-amplificação { $db } dB
autoeq-imported-info = Importado: { $name }
autoeq-imported-info-preamp = Importado: { $name }, pré-amplificação { $db } dB
autoeq-read-failed = Não foi possível abrir o arquivo: { $reason }
autoeq-parse-failed = Não foi possível ler o perfil: { $reason }
autoeq-import-untitled = Personalizado

## bake- — Incorporar metadados

bake-window-title = zyv - Incorporar metadados guardados
bake-title = Incorporar metadados guardados
bake-intro = Grava os metadados guardados nos próprios arquivos, para que outro player também os leia. Nada é recalculado.
bake-formats = Só MP3 e FLAC; outros formatos e faixas CUE são ignorados
bake-source-lyrics = Letras
bake-source-gain = ReplayGain
bake-source-acoustic = Descrições acústicas
bake-detail-nothing = nada guardado para incorporar
bake-detail-only-skipped = nada para gravar, { $skipped } ignorados
bake-detail-writes =
    { $count ->
        [one] { $count } arquivo para gravar
        [many] { $count } de arquivos para gravar
       *[other] { $count } arquivos para gravar
    }
bake-detail-writes-skipped =
    { $count ->
        [one] { $count } arquivo para gravar, { $skipped } ignorados
        [many] { $count } de arquivos para gravar, { $skipped } ignorados
       *[other] { $count } arquivos para gravar, { $skipped } ignorados
    }
bake-error-read = Não foi possível ler a biblioteca: { $error }
bake-survey-counting = Percorrendo a biblioteca...
bake-survey-progress = Lendo tags, { $done } de { $total }
bake-nothing-to-embed = Nada para incorporar: os arquivos já têm tudo o que o zyv guardou
bake-rewrites = Arquivos a regravar: { $count }
bake-hint-before = Pressione
bake-hint-key = Enter
bake-hint-after = para incorporar
bake-embed = Incorporar
bake-cancel = Cancelar
bake-summary-files =
    { $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    }
bake-summary-updated = { $files } atualizados
bake-summary-stopped = Interrompido após atualizar { $files }
bake-summary-skipped = , { $count } ignorados
bake-summary-failed = , { $count } com falha

## biography- — Biografia

biography-active-between = Em atividade { $from }–{ $to }
biography-active-since = Em atividade desde { $from }
biography-background = Fundo
    .description = O fanart do artista atrás do texto, esmaecido e sumindo em direção ao rodapé
biography-background-opacity = Opacidade do fundo
    .description = Com que força o fanart aparece atrás do texto
biography-cycle = Alternar imagens do cabeçalho
    .description = Percorrer o banner e os fanarts do artista no cabeçalho com uma transição, e passá-los à mão com as setas que aparecem ao passar o ponteiro
biography-cycle-interval = Intervalo de troca
    .description = Quanto tempo cada imagem do cabeçalho fica antes de a próxima surgir
biography-fill-width = Preencher a largura
    .description = Deixar um cabeçalho alto ocupar toda a largura em vez de ficar limitado e centralizado
biography-flag = Bandeira do país
    .description = Mostrar o país pela bandeira em vez do código de duas letras
biography-from-lastfm = Do Last.fm
biography-header-banner = Faixa estreita
    .description = A faixa larga com o logo que o TheAudioDB guarda do artista, no cabeçalho
biography-header-blur = Ajustar com fundo desfocado
    .description = Sem as proporções, encaixar a imagem inteira na faixa sobre uma versão desfocada dela mesma em vez de recortá-la
biography-header-fanart = Fanart
    .description = Os fanarts 16:9 do artista do TheAudioDB, no cabeçalho
biography-header-height = Altura do cabeçalho
    .description = A altura da faixa do cabeçalho em px, e o limite de um que mantém as próprias proporções
biography-header-image = Imagem do cabeçalho
    .description = O banner largo do artista no topo, ou o retrato quando não há banner
biography-header-overlay = Título sobre o cabeçalho
    .description = Pôr o nome, a origem e os anos sobre a parte de baixo da imagem do cabeçalho em vez de embaixo dela
biography-keep-aspect = Manter proporção
    .description = Mostrar o cabeçalho nas próprias proporções em vez de recortá-lo para preencher uma faixa
biography-listeners-count = { $count } ouvintes
biography-load-failed = Não foi possível carregar { $name }: { $reason }
biography-looking-up = Buscando { $name }
biography-name-source = Nome a partir de
    .description = Qual tag nomeia o artista: o artista da faixa, ou o artista do álbum numa coletânea ou num disco cheio de convidados
biography-no-artist-tag = Sem tag de artista
    .description = Aparece quando a faixa que está tocando não tem tag de artista
biography-no-text = Ainda não há biografia
biography-not-found = Nada encontrado para { $name }
biography-plays-count = { $count } reproduções
biography-profile = Origem e anos
    .description = O código do país e os anos de atividade, do TheAudioDB
biography-refresh = Atualizar biografia
biography-seconds = { $count } s
biography-similar-artists = Artistas semelhantes
    .description = Artistas relacionados pelos dados de audição, como chips: um clique vira a ficha para um deles, e uma lupa nos que a biblioteca tem os escolhe na busca
biography-similar-heading = Semelhantes
biography-stats = Estatísticas
    .description = Ouvintes e reproduções no Last.fm, abaixo do nome
biography-tags = Tags
    .description = As tags de gênero como uma fileira de chips
biography-title = Biografia
biography-top-tracks = Faixas mais tocadas
    .description = As faixas mais tocadas no Last.fm: um clique toca as que a biblioteca tem e o mais as põe na fila
biography-top-tracks-count = Número de faixas
    .description = Quantas das faixas mais tocadas listar
biography-top-tracks-heading = Faixas mais tocadas
biography-preset-reader = Leitura
biography-preset-poster = Pôster
biography-preset-discover = Descobrir
biography-preset-compact = Compacto

## bookmark- — Marcadores

bookmark-new-title = Novo marcador
bookmark-edit-title = Editar marcador
bookmark-window-title = zyv - { $verb }
bookmark-name = Nome
bookmark-name-placeholder = Opcional; sem nome, o tempo aparece no lugar
bookmark-position = Em { $time }
bookmark-color = Cor
    .description = A cor da marca do marcador na barra de progresso
bookmark-color-accent = Destaque do tema
bookmark-color-custom = Personalizada...
bookmark-color-red = Vermelho
bookmark-color-orange = Laranja
bookmark-color-yellow = Amarelo
bookmark-color-green = Verde
bookmark-color-teal = Verde-azulado
bookmark-color-blue = Azul
bookmark-color-purple = Roxo
bookmark-color-pink = Rosa
bookmark-save = Salvar
bookmark-hint-before = Pressione
bookmark-hint-key = Enter
bookmark-hint-after = para salvar
bookmark-menu-play = Tocar daqui
    .description = Toca a faixa a partir deste marcador
bookmark-menu-rename = Renomear...
bookmark-menu-color = Cor
bookmark-menu-move = Mover para o cursor
bookmark-menu-remove = Remover
bookmark-menu-remove-many = Remover { $count } marcadores

## bookmarks- — Lista de marcadores

bookmarks-title = Marcadores
bookmarks-empty = Ainda não há marcadores. Pressione M durante uma faixa para criar um, ou Shift+M para dar um nome a ele.

## button- — Botões e seus estados

button-state-playback = Reprodução
button-state-playback-playing = Tocando
button-state-playback-paused = Pausado
button-state-repeat = Repetir
button-state-repeat-off = Desligado
button-state-repeat-all = Fila
button-state-repeat-one = Faixa
button-state-shuffle = Ordem aleatória
button-state-shuffle-random = Aleatória
button-state-shuffle-similar = Semelhantes
button-state-shuffling = Aleatório
button-state-shuffling-on = Ligado
button-state-shuffling-off = Desligado
button-state-mute = Mudo
button-state-mute-muted = Sem som
button-state-mute-unmuted = Com som
button-state-stop-after = Parar após a faixa
button-state-stop-after-armed = Armado
button-state-stop-after-off = Desligado
button-state-ab-repeat = Repetição A-B
button-state-ab-repeat-off = Sem marcas
button-state-ab-repeat-a-set = A marcado
button-state-ab-repeat-looping = Repetindo
button-state-continuation = Continuar tocando
button-state-continuation-off = Desligado
button-state-continuation-continue = Descer a lista
button-state-continuation-weighted = Nunca tocadas primeiro
button-state-stop = Parar
button-state-stop-active = Algo carregado
button-state-stop-idle = Nada carregado
button-state-crossfade = Crossfade
button-state-crossfade-off = Desligado
button-state-crossfade-on = Ligado
button-state-crossfade-albums = Crossfade dentro de álbuns
button-state-crossfade-albums-off = Desligado
button-state-crossfade-albums-on = Ligado
button-state-sleep = Timer de desligamento
button-state-sleep-armed = Armado
button-state-sleep-off = Desligado
button-state-eq = Equalizador
button-state-eq-on = Ligado
button-state-eq-off = Desligado
button-state-exclusive-output = Saída exclusiva
button-state-exclusive-output-on = Ligada
button-state-exclusive-output-off = Desligada
button-state-replaygain = ReplayGain
button-state-replaygain-off = Desligado
button-state-replaygain-track = Faixa
button-state-replaygain-album = Álbum
button-state-theme = Tema
button-state-theme-dark = Escuro
button-state-theme-light = Claro
button-state-design-mode = Modo de design
button-state-design-mode-on = Ligado
button-state-design-mode-off = Desligado
button-state-resize-lock = Trava de tamanho dos painéis
button-state-resize-lock-locked = Travado
button-state-resize-lock-unlocked = Destravado
button-state-menubar = Barra de menus
button-state-menubar-shown = Visível
button-state-menubar-hidden = Oculta
button-state-decorations = Decorações do sistema
button-state-decorations-on = Ligadas
button-state-decorations-off = Desligadas
button-state-art-theming = Tema pela música
button-state-art-theming-on = Ligado
button-state-art-theming-off = Desligado
button-state-quit-to-tray = Ficar na bandeja
button-state-quit-to-tray-on = Ligado
button-state-quit-to-tray-off = Desligado
button-state-seams = Emendas dos painéis
button-state-seams-on = Ligadas
button-state-seams-off = Desligadas
button-state-readings = Leituras dos nomes
button-state-readings-on = Ligadas
button-state-readings-off = Desligadas
button-state-scrobbling = Scrobbling
button-state-scrobbling-on = Ligado
button-state-scrobbling-off = Desligado
button-state-discord = Presença no Discord
button-state-discord-on = Ligada
button-state-discord-off = Desligada
button-state-broadcast = Transmissão Icecast
button-state-broadcast-on = Ligada
button-state-broadcast-off = Desligada
button-state-capture = Captura de músicas
button-state-capture-on = Ligada
button-state-capture-off = Desligada
button-state-favourite = Favorito
button-state-favourite-on = Favorito
button-state-favourite-half = Favorito de um lado
button-state-favourite-off = Não favorito
button-state-favourite-none = Nada para marcar
button-state-mini = Layout mini
button-state-mini-mini = Mini
button-state-mini-primary = Principal
button-state-watch-folders = Monitorar pastas
button-state-watch-folders-on = Ligado
button-state-watch-folders-off = Desligado
button-state-post-shader = Shader sobreposto
button-state-post-shader-on = Ligado
button-state-post-shader-off = Desligado
button-state-backdrop-shader = Shader de fundo
button-state-backdrop-shader-on = Ligado
button-state-backdrop-shader-off = Desligado
button-state-backdrop-all-windows = Fundo em todas as janelas
button-state-backdrop-all-windows-on = Ligado
button-state-backdrop-all-windows-off = Desligado
button-state-milkdrop-backdrop = Fundo Milkdrop
button-state-milkdrop-backdrop-on = Ligado
button-state-milkdrop-backdrop-off = Desligado
button-state-milkdrop-hard-cuts = Cortes secos do Milkdrop
button-state-milkdrop-hard-cuts-on = Ligados
button-state-milkdrop-hard-cuts-off = Desligados
button-state-milkdrop-lock = Trava de predefinição do Milkdrop
button-state-milkdrop-lock-locked = Travada
button-state-milkdrop-lock-unlocked = Destravada
button-editor-section-buttons = Botões
button-editor-section-layout = Layout
    .description = Os botões da barra, em ordem. Todo botão começa na bandeja abaixo; arrastar um de volta para baixo o tira da barra sem excluí-lo.
button-editor-add = Adicionar botão
button-editor-empty = Ainda não há botões. Adicione um e escolha o que ele faz.
button-editor-unnamed = Sem comando
button-editor-action = Comando
    .description = O que um clique neste botão faz.
button-editor-action-none = Escolha um comando
button-editor-action-search = Buscar comandos
button-editor-action-empty = Nenhum resultado
button-editor-state = Acompanha
    .description = O estado do player que o ícone, a cor e a dica deste botão acompanham.
button-editor-state-none = Nada
button-editor-case-always = Sempre
button-editor-preview = Prévia
button-editor-icon = Ícone
button-editor-icon-none = Nenhum
button-editor-icon-search = Buscar ícones
button-editor-color = Cor
button-editor-tip = Dica
button-editor-tip-placeholder = O que aparece ao passar o ponteiro

## choice- — Opções comuns

choice-both = Ambos
choice-dim = Esmaecer
choice-hide = Ocultar

## columns- — Colunas de faixas

columns-album-artist-sort = Ordem do artista do álbum
columns-album-sort = Ordem do álbum
columns-artist-sort = Ordem do artista
columns-bits = Bits
columns-bpm = BPM
columns-codec = Codec
columns-cover = Capa
columns-fav = Fav.
columns-gain = Ganho
columns-kbps = kbps
columns-khz = kHz
columns-name = Nome
columns-number = Número
columns-scanned = Escaneado
columns-similar = Semelhante
columns-source = Fonte
columns-title-sort = Ordem do título

## composite- — Painéis compostos

composite-add-panel = Adicionar painel
composite-host-settings = Configurações de { $host }
composite-move-left = Mover para a esquerda
composite-move-right = Mover para a direita
composite-remove = Remover
composite-replace = Substituir

## console- — Console

console-clear = Limpar
console-copy = Copiar
console-empty-filtered = Nada nesses níveis
console-empty-none = Nada registrado ainda
console-filter-error = Erro
console-filter-info = Info
console-filter-warn = Aviso
console-follow = Acompanhar
console-line-count =
    { $count ->
        [one] { $count } linha
        [many] { $count } de linhas
       *[other] { $count } linhas
    }
console-open-button = Abrir console
console-reveal = Mostrar
console-window-title = zyv - Console

## content- — Conteúdo comum dos painéis

content-filter = Filtrar
content-no-track = Nenhuma faixa
content-total-genres = Gêneros
content-total-time = Duração total

## convert- — Conversão

convert-arg-names-file = "{ $token }" nomeia um arquivo; o destino vem da pasta e do padrão
convert-section-output = Saída
convert-section-preview = Prévia
convert-arg-not-flag-or-value = "{ $token }" não é uma opção nem o valor de uma
convert-check-wrote-nothing = O ffmpeg terminou sem erros, mas não gravou nada
convert-custom-ext-empty = A extensão escolhe o contêiner, então é preciso informar uma
convert-custom-ext-invalid = "{ $ext }" não é um nome de contêiner; letras e dígitos, sem ponto
convert-dialog-browse = Procurar...
convert-dialog-check-passed = O ffmpeg codificou um instante de silêncio com estes argumentos, então eles funcionam
convert-dialog-check-waiting = Verificado com o ffmpeg quando você parar de digitar
convert-dialog-checking = Verificando com o ffmpeg...
convert-dialog-choose-folder = Escolha uma pasta de destino
convert-dialog-convert-button = Converter
convert-dialog-custom-label = Personalizado
convert-dialog-custom-menu-item = Personalizado...
convert-dialog-custom-note = Os argumentos são separados por espaços, sem aspas; a arte incorporada não é copiada em formatos personalizados
convert-dialog-format-not-ready = O formato digitado ainda não passou pelo ffmpeg
convert-dialog-label-extension = extensão
convert-dialog-label-format = formato
convert-dialog-label-into = em
convert-dialog-label-named = com o nome
convert-dialog-mirror = Espelhar as pastas da biblioteca
convert-dialog-nothing-to-convert = Nada para converter: todas as linhas são ignoradas
convert-dialog-pattern-help = / cria uma pasta; o formato define a extensão
convert-dialog-pick-folder = Escolha uma pasta de destino
convert-dialog-span-note = { $count } recortadas de uma imagem CUE e com tags da biblioteca
convert-dialog-will-convert = { $count } de { $total } serão convertidas
convert-dialog-window-title = zyv - Converter
convert-ffmpeg-silent-failure = O ffmpeg falhou sem dizer por quê
convert-flag-attach = -attach lê um arquivo próprio, o que não é permitido aqui
convert-flag-f = A extensão escolhe o contêiner, então -f não pode ser definido por você
convert-flag-i = A entrada é a faixa que você escolheu, então -i não pode ser definido por você
convert-flag-n = -n já vai em toda execução
convert-flag-y = Nada aqui é sobrescrito, então -y não está disponível; um destino que já existe é ignorado
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 kbps
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 kbps
convert-preset-wav = WAV
convert-skip-duplicate = duas faixas dão este nome
convert-skip-exists = já existe
convert-summary-failed = , { $count } com falha
convert-summary-files =
    { $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    }
convert-summary-line = { $files } em { $dest }
convert-summary-skipped = , { $count } ignorados
convert-summary-stopped = Interrompido após { $files } em { $dest }
convert-version-answered = { $binary } rodou, mas não informou a versão

## cover- — Capas

cover-art-back = Contracapa
    .description = Mostra a contracapa
cover-art-disc = Disco
    .description = Mostra a arte do disco
cover-art-front = Capa
    .description = Mostra a capa
cover-artwork = Arte
    .description = Qual imagem mostrar; se o arquivo não tiver essa, usa a capa
cover-disc-style = Estilo do disco
    .description = Apresenta a arte como um CD ou como o rótulo de um vinil
cover-disc-off = Desligado
cover-disc-cd = CD
    .description = Apresenta a arte como um CD
cover-disc-vinyl = Vinil
    .description = Apresenta a arte como o rótulo de um vinil
cover-editor-choose-image = Escolher imagem
cover-editor-left-out = Deixados de fora, pois ainda não é possível gravar imagens no formato deles: { $names }
cover-editor-left-out-more = { $names } e mais { $count }
    .description = Escolhe um arquivo de imagem para a capa
cover-editor-multiple = Várias
cover-editor-none = Nenhuma
cover-editor-not-an-image = Esse arquivo não é uma imagem que o zyv consiga incorporar
cover-editor-not-decoded = Não foi possível decodificar essa imagem
cover-editor-reading = Lendo as artes atuais...
cover-editor-remove = Remover
cover-editor-replace = Substituir
cover-editor-revert = Reverter
cover-editor-save-errors = { $count } arquivos falharam; { $error }
cover-editor-saving-progress = Salvando { $done }/{ $total }...
cover-editor-search-online = Buscar on-line
cover-editor-slot-artist = Artist
cover-editor-section = Capa
cover-editor-slot-back = Contracapa
cover-editor-slot-front = Capa
cover-editor-slot-media = Mídia
cover-editor-will-remove = Será removida
cover-editor-window-title = zyv - Editor de capas
cover-matcher-blocked-fetching = Baixando a imagem completa...
cover-matcher-blocked-no-cover = Nenhuma capa para definir
cover-matcher-blocked-pick = Escolha uma capa para defini-la
cover-matcher-cover-count =
    { $count ->
        [one] { $count } capa
        [many] { $count } de capas
       *[other] { $count } capas
    }
cover-matcher-editor-closed = O editor de capas foi fechado
cover-matcher-no-covers = Nenhuma capa encontrada
cover-matcher-search-failed = A busca falhou: { $error }
cover-matcher-searching = Searching...
cover-matcher-set-cover = Definir capa
cover-matcher-setting = Definindo...
cover-matcher-tile-info = { $provider }  { $width } px
cover-matcher-unsupported-format = Formato de imagem não suportado
cover-matcher-window-title = zyv - Buscador de capas
cover-spin = Giro
    .description = Girar o disco enquanto uma faixa toca; vale para a imagem do disco ou um estilo de disco
cover-spin-disc = Girar o disco
cover-spin-ramp = Aceleração do giro
    .description = Quanto tempo o disco leva para chegar à velocidade máxima e para parar de novo
cover-spin-speed = Velocidade do giro
    .description = Velocidade máxima, em rotações por minuto
cover-stretch = Esticar
    .description = Preencher o painel, ignorando a proporção da imagem
cover-stretch-to-fill = Esticar para preencher
cover-title = Capa
cover-preset-turntable = Toca-discos
cover-preset-cd-player = CD player
cover-preset-disc-scan = Leitura do disco
cover-preset-preview = Prévia

## cue- — Marcas da barra de progresso

cue-menu-insert = Inserir marca aqui
cue-menu-bookmark = Adicionar marcador aqui
cue-menu-remove = Remover marca

## directory- — Diretório de rádios

directory-window-title = Diretório de rádios
directory-placeholder = Encontrar rádios no radio-browser.info
directory-search = Buscar no diretório
directory-add = Adicionar
directory-add-play = Adicionar e tocar
directory-added = Nas suas rádios
directory-searching = Buscando no radio-browser.info...
directory-none = Nada no diretório corresponde a "{ $text }"
directory-failed = O diretório não respondeu: { $reason }
directory-bitrate = { $kbps } kbps

## dock- — Abas e blocos

dock-empty-tab = Aba vazia
dock-unnamed = Sem título
dock-tiles = Visão em blocos
dock-zoom-in = Ampliar
dock-zoom-out = Reduzir
dock-collapse = Recolher
dock-expand = Expandir

## drawer- — Gavetas

drawer-add-tooltip = Adicionar painel de gaveta
drawer-answers = Responde a
    .description = Quais escolhas abrem a gaveta: só as do seu painel principal ou as de qualquer painel fora dela
drawer-dim = Escurecimento
    .description = O quanto o painel principal escurece atrás da gaveta aberta
drawer-edge = Borda
    .description = A borda em que a gaveta fica e de onde ela desliza
drawer-edge-bottom = Embaixo
drawer-edge-top = Em cima
drawer-handle = Alça
    .description = Mostra a alça na borda do painel. Oculta, nada da gaveta aparece até uma escolha; a alça então fica enquanto a seleção durar, para que uma gaveta que se fechou possa ser puxada de novo
drawer-open-on = Abrir com
    .description = Parar o ponteiro na alça sempre abre a gaveta; a seleção acrescenta uma escolha no painel principal
drawer-pin-open = Manter aberta
drawer-reveal = Abertura
    .description = Quanto do painel a gaveta aberta cobre
drawer-scope-elsewhere = Em outro lugar
drawer-scope-main = Painel principal
drawer-title = Gaveta
drawer-trigger-hover = Passar o ponteiro
drawer-trigger-selection = Seleção

## duplicates- — Duplicatas

duplicates-auto-select = Seleção automática
duplicates-check-to-trash = Marque as cópias para mandá-las para a lixeira
duplicates-copy-count =
    { $count ->
        [one] { $count } cópia
        [many] { $count } de cópias
       *[other] { $count } cópias
    }
duplicates-different-albums = álbuns diferentes
duplicates-filter-placeholder = Filtrar por título, artista ou pasta
duplicates-groups-summary =
    { $groups ->
        [one] { $groups } grupo, { $extras } cópias extras
        [many] { $groups } de grupos, { $extras } cópias extras
       *[other] { $groups } grupos, { $extras } cópias extras
    }
duplicates-library-loading = A biblioteca ainda está carregando; tente de novo daqui a pouco.
duplicates-no-duplicates = Nenhuma duplicata encontrada.
duplicates-no-filter-matches = Nenhum grupo corresponde ao filtro.
duplicates-policy-newest = Manter a mais recente
duplicates-policy-oldest = Manter a mais antiga
duplicates-policy-quality = Manter a de melhor qualidade
duplicates-scan-hint = Procura na biblioteca faixas que aparecem mais de uma vez.
duplicates-select-none = Não selecionar nenhuma
duplicates-selected-count = { $count } selecionadas
duplicates-trash-button =
    { $count ->
        [0] Lixeira
        [one] Lixeira ({ $count })
        [many] Lixeira ({ $count })
       *[other] Lixeira ({ $count })
    }
duplicates-trash-error = { $name }: { $error }
duplicates-trash-result =
    { $count ->
        [one] { $count } arquivo movido para a lixeira
        [many] { $count } de arquivos movidos para a lixeira
       *[other] { $count } arquivos movidos para a lixeira
    }
duplicates-trash-result-failed = Movidos para a lixeira: { $count }; com falha: { $failed }
duplicates-trashing = Mandando para a lixeira { $done }/{ $total }...
duplicates-window-title = zyv - Duplicatas
duplicates-scanning = Escaneando...

## eq- — Equalizador

eq-analyzer-bars = Barras
eq-analyzer-off = Sem analisador
eq-analyzer-wave = Onda
eq-band-badge = Selo da banda
eq-band-label = Banda { $number }
eq-click-nothing = Nada
    .description = Clicar no widget não faz nada
eq-click-open = Abrir
eq-click-section = Clique
eq-click-toggle = Alternar
eq-autoeq = AutoEq
eq-convolver-spatial = Espacial
eq-convolver-profile-label = Perfil
eq-convolver-no-file = Nenhuma IR carregada (crossfeed embutido)
eq-convolver-load = Carregar IR...
eq-convolver-clear = Limpar
eq-convolver-mode-label = Modo
eq-convolver-mode-virtual-stereo = Estéreo virtual
eq-convolver-mode-surround-71 = Surround 7.1
eq-convolver-wet-label = Mistura processada
eq-convolver-width-label = Largura
eq-convolver-crossfeed-label = Crossfeed
eq-convolver-gain-label = Ganho
eq-convolver-speakers-title = Níveis das caixas
eq-convolver-reset = Redefinir
eq-convolver-fl = Fr. esq.
    .description = A caixa frontal esquerda
eq-convolver-fr = Fr. dir.
eq-convolver-fc = Central
eq-convolver-sl = Lat. esq.
eq-convolver-sr = Lat. dir.
eq-convolver-bl = Tras. esq.
eq-convolver-br = Tras. dir.
eq-convolver-layout-hesuvi = HRIR HeSuVi de 14 canais
eq-convolver-layout-true-stereo = Estéreo real (4 canais)
eq-convolver-layout-stereo = Estéreo (2 canais)
eq-convolver-layout-mono = Mono (1 canal)
eq-convolver-layout-generic = IR multicanal
eq-convolver-error-load = Não foi possível carregar a resposta ao impulso: { $reason }
eq-flatten = Nivelar
eq-freq-label = Freq.
eq-gain-label = Ganho
eq-heading = Equalizador
eq-help-text = Arraste uma banda para movê-la; role sobre ela para alargá-la ou estreitá-la. O processamento corre à frente do buffer que alimenta a placa de som, então uma mudança leva cerca de 120 ms para chegar às caixas enquanto esta janela está aberta.
eq-hint-off = Clique para desligar
eq-hint-on = Clique para ligar
eq-hint-open = Clique para abrir o equalizador
eq-open = Abrir equalizador
eq-preset-export = Exportar
eq-preset-export-default = Equalizador
eq-preset-name = Nome da predefinição
eq-preset-save = Salvar predefinição
eq-presets = Predefinições
eq-readout-curve = Curva
eq-readout-icon = Ícone
eq-readout-section = Indicador
eq-reset-bands = Redefinir bandas
eq-shape-active =
    { $count ->
        [one] { $count } banda ajustada, pico de { $peak } dB
        [many] { $count } de bandas ajustadas, pico de { $peak } dB
       *[other] { $count } bandas ajustadas, pico de { $peak } dB
    }
eq-shape-flat = Plano, todas as bandas em 0 dB
eq-spatial-on = Espacial ligado
eq-status-off = Equalizador desligado
eq-status-on = Equalizador ligado
eq-title = Widget de equalizador
eq-widget-section = Widget
eq-width-label = Largura
eq-window-title = zyv - Equalizador

## file-chooser- (seletor de arquivos)

file-chooser-open = Abrir
file-chooser-save = Salvar
file-chooser-file-name = Nome do arquivo
file-chooser-filter = Filtro
file-chooser-folder = Pasta
file-chooser-no-such-folder = { $path } não é uma pasta
file-chooser-playlists = Playlists
file-chooser-images = Imagens
file-chooser-shaders = Shaders
file-chooser-all-files = Todos os arquivos
file-chooser-replace-question = “{ $name }” já existe. Substituir?
file-chooser-replace = Substituir
file-chooser-save-as = Salvar como

## filter- — Filtros da biblioteca

filter-field-artist = Artista
filter-field-album-artist = Artista do álbum
filter-field-album = Álbum
filter-field-genre = Gênero
filter-field-source = Fonte
filter-field-year = Ano
filter-field-folder = Pasta
filter-field-comment = Comentário
filter-unknown = Desconhecido
filter-clear = Limpar filtro
filter-add-column = Adicionar coluna
filter-add-column-tooltip = Adicionar coluna
filter-all = Tudo
filter-clear-filters = Limpar filtros
filter-clear-selection = Limpar seleção
filter-empty = Escolha um campo para começar a filtrar
filter-over-cap = Mais { $count }; busque para restringir
filter-remove-column = Remover coluna

## folder- — Árvore de pastas

folder-tree-clear-scope = Limpar o escopo de pasta
folder-tree-collapse-all = Recolher tudo
folder-tree-collapse-branch = Recolher ramo
folder-tree-cover-art = Capas
    .description = Mostrar a capa no lugar do ícone da linha, em pastas ou músicas
folder-tree-cover-folders = Pastas
folder-tree-cover-songs = Músicas
folder-tree-empty = Nenhuma pasta na biblioteca
folder-tree-expand-branch = Expandir ramo
folder-tree-follow-description = Revelar e rolar até a faixa que está tocando sempre que ela mudar
folder-tree-nonmatch-folders = Pastas sem correspondência
    .description = Ocultar as pastas sem correspondência, ou mantê-las esmaecidas
folder-tree-nonmatch-songs = Músicas sem correspondência
    .description = Dentro de uma pasta que corresponde, esmaecer ou ocultar as outras músicas
folder-tree-play-folder = Tocar pasta
folder-tree-play-songs =
    { $count ->
        [1] Tocar
        [one] Tocar { $count } música
        [many] Tocar { $count } músicas
       *[other] Tocar { $count } músicas
    }
folder-tree-resume-description = Voltar à faixa que está tocando quando você para de navegar
folder-tree-scope-to-folder = Restringir o filtro à pasta
folder-tree-smooth-description = Deslizar até a faixa em vez de pular
folder-tree-stripes-description = Colore uma linha sim, outra não, para facilitar a leitura de uma árvore profunda
folder-tree-title = Árvore
folder-tree-preset-covers = Capas
folder-tree-preset-search = Busca
folder-tree-preset-now-playing = Tocando agora

## genre- — Grade de gêneros

genre-face-mosaic = Mosaico
genre-face-tinted = Tingido
genre-face-gradient = Gradiente
genre-face-color = Cor
genre-grid-clear-picked = Limpar gêneros escolhidos
genre-grid-desaturate = Dessaturar ao tocar
    .description = Deixa em tons de cinza todos os blocos, exceto o do gênero que está tocando; passar o ponteiro devolve a cor ao bloco
genre-grid-dim-while-playing = Esmaecer ao tocar
    .description = Esmaece todos os blocos, exceto o do gênero que está tocando; passar o ponteiro reacende o bloco
genre-grid-follow-description = Rolar até o gênero que está tocando sempre que a faixa mudar
genre-grid-merge-many = Mesclar { $count } gêneros em "{ $target }"
genre-grid-merge-one = Mesclar "{ $source }" em "{ $target }"
genre-grid-pick-filters = Escolher filtra a biblioteca
    .description = Clicar em um gênero restringe a ele todo painel que segue a busca compartilhada; desligado, o clique é só uma seleção
genre-grid-play-genres = Tocar { $count } gêneros
genre-grid-resume-description = Voltar ao gênero que está tocando quando você para de navegar
genre-grid-show-names = Mostrar nomes
    .description = Escreve o gênero sob cada bloco em vez de só ao passar o ponteiro
genre-grid-smooth-description = Deslizar até o gênero em vez de pular
genre-grid-tally =
    { $albums ->
        [one] { $albums } álbum, { $tracks } faixa(s)
        [many] { $albums } de álbuns, { $tracks } faixa(s)
       *[other] { $albums } álbuns, { $tracks } faixa(s)
    }
genre-grid-tile-face = Face do bloco
    .description = O que um bloco mostra: as capas dos álbuns do gênero, as capas tingidas com a cor do gênero ou um cartão de cor lisa com o nome
genre-grid-unmerge =
    { $count ->
        [one] Desfazer mesclagem de { $count } valor
        [many] Desfazer mesclagem de { $count } de valores
       *[other] Desfazer mesclagem de { $count } valores
    }
genre-grid-preset-spotlight = Destaque
genre-grid-preset-compact = Compacto
genre-grid-preset-browse = Navegar
genre-grid-preset-shelf = Estante
genre-grid-preset-cards = Cartões

## goto- — Ir para um momento

goto-placeholder = 1:23, 83 ou 1:02:03
goto-nothing-playing = Nada está tocando
goto-start-a-track = Toque uma faixa primeiro para pular para um momento dela
goto-target = Ir para { $time }
goto-unreadable = Não é um tempo
goto-hint-before = Pressione
goto-hint-key = Enter
goto-hint-after = para ir

## grid- — Mural de álbuns

grid-menu-scroll = Rolagem
grid-menu-sort = Ordenar
grid-sort-artist = Artista
grid-sort-album = Álbum
grid-sort-year = Ano
grid-sort-added = Adicionados recentemente
grid-sort-plays = Mais tocados
grid-letter-rail = Barra de letras
    .description = As iniciais ao longo da borda do mural; um clique pula para o primeiro álbum daquela letra
grid-vertical-scroll = Rolagem vertical
grid-horizontal-scroll = Rolagem horizontal
grid-jump-to-playing = Ir para o que está tocando
grid-library-empty = A biblioteca está vazia
grid-play-albums = Tocar { $count } álbuns
grid-vertical-layout = Layout vertical
    .description = Rola o mural para cima e para baixo, com linhas preenchendo a largura; desligado, rola para os lados, com colunas preenchendo a altura
grid-follow-description = Rolar até o álbum que está tocando sempre que a faixa mudar
grid-resume-description = Voltar ao álbum que está tocando quando você para de navegar
grid-smooth-description = Deslizar até o álbum em vez de pular
grid-section-dimming = Esmaecimento
grid-section-tiles = Blocos
grid-dim-while-playing = Esmaecer ao tocar
    .description = Esmaece todas as capas, exceto a do álbum que está tocando; passar o ponteiro reacende o bloco
grid-dim-amount = Intensidade do esmaecimento
    .description = O quanto as outras capas esmaecem; 100% as esconde
grid-desaturate = Dessaturar ao tocar
    .description = Deixa em tons de cinza todas as capas, exceto a do álbum que está tocando; passar o ponteiro devolve a cor ao bloco
grid-always = Sempre
    .description = Mantém as capas recuadas mesmo quando nada toca; só o bloco sob o ponteiro aparece por inteiro
grid-show-titles = Mostrar títulos
    .description = Escreve o álbum e o artista sob cada capa em vez de só ao passar o ponteiro
grid-title-alignment = Alinhamento do título
    .description = Alinha as legendas sob as capas
grid-tile-size = Tamanho do bloco
    .description = A borda mais larga das capas; as colunas dividem a largura do painel por igual
grid-gap = Espaço
    .description = Espaço entre as capas; zero as deixa encostadas
grid-art-rounding-description = Arredonda os cantos de cada capa; 100% é um círculo
grid-preset-spotlight = Destaque
grid-preset-compact = Compacto
grid-preset-browse = Navegar
grid-preset-shelf = Estante
grid-preset-new-arrivals = Novidades

## group- — Painéis de grupo

group-panel-add-slot = Adicionar espaço
group-panel-move-down = Mover para baixo
group-panel-move-up = Mover para cima
group-panel-remove-slot = Remover espaço
group-panel-split-side-by-side = Dividir lado a lado
group-panel-split-stacked = Dividir empilhado
group-panel-swap-panels = Trocar painéis
group-panel-title = Grupo

## head- — Cabeçalho do álbum

head-piece-artist = Artista
head-piece-album = Álbum
head-piece-year = Ano
head-piece-genre = Gênero
head-piece-quality = Qualidade
head-piece-tracks = Faixas
head-piece-time = Duração
head-piece-spacer = Espaçador
head-piece-divider = Divisória
head-piece-art = Capa
    .description = O bloco com a capa do álbum
head-unknown = Desconhecido

## headers- — Cabeçalhos de grupo

headers-off = Desligados
headers-compact = Compactos
headers-expanded = Expandidos

## health- — Saúde da biblioteca

health-caption-art = { $albums } de { $total }, { $tracks }
health-caption-duplicates = { $groups } em { $tracks }
health-caption-formats = { $unwritable } de { $total }
health-caption-gaps = { $albums } de { $total }
health-caption-missing = Faltam { $missing } de { $total }
health-caption-sort = Artistas do álbum { $album_artists }, álbuns { $albums }, títulos { $titles }
health-caption-split = { $tagged } com tag, { $measured } medidas, { $missing } faltando
health-caption-split-refused = { $tagged } com tag, { $measured } medidas, { $missing } faltando, { $refused } sem batida
health-checks-menu = Tags contadas
health-click-opens = Clique abre a saúde da biblioteca
health-click-section = Clique
health-complete = Nada faltando
health-count-groups =
    { $count ->
        [one] { $count } grupo
        [many] { $count } de grupos
       *[other] { $count } grupos
    }
health-desc-acoustic = Faixas sem impressão acústica, então não dá para encontrar nada com som parecido.
health-desc-art = Álbuns sem capa, nem incorporada nos arquivos nem como imagem ao lado deles.
health-desc-duplicates = Grupos de faixas com o mesmo artista e título e mais ou menos a mesma duração.
health-desc-gaps = Álbuns cuja numeração de faixas pula um número, ou em que alguma faixa não tem número.
health-desc-genre = Faixas cujos arquivos não têm gênero.
health-desc-rating = Faixas que você ainda não avaliou.
health-desc-replaygain = Faixas sem medição de loudness, então tocam mais alto ou mais baixo que as outras.
health-desc-sort-names = Quantos nomes têm nome de ordenação, a grafia que decide onde eles ficam na ordem alfabética.
health-desc-tempo = Faixas sem andamento, que é o que a ordenação e a correspondência por BPM leem.
health-desc-writable = Faixas em formatos que o zyv lê, mas nos quais não consegue gravar tags. Um raro layout fragmentado de MP4 também recusa a gravação, e esses não são contados aqui.
health-desc-year = Faixas sem ano de lançamento.
health-drill = Mostrar estas
health-fix-analyze = Analisar as que faltam
health-fix-duplicates = Abrir duplicatas
health-fix-genres = Marcar gêneros
health-fix-measure = Medir as que faltam
health-fix-fill = Preencher o que falta
health-measuring-art = Verificando capas, { $done } de { $total }
health-measuring-duplicates = Cruzando duplicatas
health-measuring-formats = Lendo formatos de arquivo
health-measuring-gaps = Conferindo números de faixa
health-open = Abrir saúde da biblioteca
health-open-on-click = Abrir a saúde da biblioteca ao clicar
    .description = Clique no widget para abrir a janela de saúde da biblioteca, onde a cobertura é detalhada
health-overview-complete = { $complete } de { $total } com todas as tags
health-overview-missing = Faltam { $missing }
health-readout-section = Indicador
health-running = Em execução
health-section-audio = Áudio
health-section-files = Arquivos e estrutura
health-section-overview = Visão geral
health-section-tags = Tags
health-show-percent = Mostrar a porcentagem
    .description = Mostra a cobertura ao lado do ícone; desligado, fica só o ícone, com as contagens ao passar o ponteiro
health-tile-acoustic = Vetores acústicos
health-tile-album = Álbum
health-tile-art = Capas
health-tile-artist = Artista
health-tile-duplicates = Duplicatas
health-tile-gaps = Lacunas nos álbuns
health-tile-genre = Gênero
health-tile-rating = Avaliação
health-tile-replaygain = ReplayGain
health-tile-sort-names = Nomes de ordenação
health-tile-tempo = Andamento
health-tile-writable = Sem suporte
health-tile-year = Ano
health-tile-title = Título
health-tooltip-missing = Tags faltando
health-waiting = Aguardando
health-widget-title = Widget de saúde
health-window-title = zyv - Saúde da biblioteca

## hint- — Dicas de teclado

hint-press = Pressione
hint-key-enter = Enter

## history- — Histórico

history-column-last-played = Última vez tocada
history-live-plays-file = Toca a sua própria cópia desta música
history-live-plays-station = Toca a rádio; sua biblioteca não tem cópia desta música
history-descending = Decrescente
    .description = Inverte a ordem
history-empty-never = Todas as faixas já foram tocadas
history-empty-recent = Nenhuma audição ainda
history-headings = Divide a lista recente em sequências por álbum; Expandidos acrescenta a capa e as estatísticas
history-sort-browse = Ordem de navegação
history-sort-date-added = Data de inclusão
history-sort-menu = Ordenar
    .description = Como as faixas nunca tocadas são ordenadas
history-title = Histórico
history-view-most = Mais tocadas
history-view-never = Nunca tocadas
history-view-recent = Tocadas recentemente
history-view-recent-short = Recentes
history-play-from = Tocar de
history-unknown-row = Não está na sua biblioteca; clique duas vezes para tocá-la por um plugin
history-finding = Buscando { $title } em { $source }...
history-not-found = { $source } não tem nada para { $title }
history-find-failed = Não foi possível buscar em { $source }: { $reason }
history-no-plugins = Nenhum plugin em execução consegue buscar esta música
history-pick-plugin = Escolha um plugin em Tocar de, no menu desta linha
history-view-row = Visão
    .description = Qual recorte do registro de audições o painel mostra
history-preset-timeline = Linha do tempo
history-preset-charts = Paradas
history-preset-discover = Descobrir

## info- — Informações da faixa

info-item-track-no = Nº da faixa
info-item-title = Título
info-item-duration = Duração
info-item-next = Próxima
info-item-queued = Na fila
info-item-output = Saída
info-item-favourite = Favorito
info-item-rating = Avaliação

## keymap- — Atalhos de teclado

keymap-close-window = Fechar janela
keymap-decrease-font-size = Diminuir fonte
keymap-focus-search = Focar a busca
keymap-go-to-time = Ir para um tempo
    .description = Digite um instante e pule até ele
keymap-step-backward = Passo para trás
keymap-step-forward = Passo para a frente
keymap-group-browsing = Navegação
keymap-group-editing = Edição
keymap-group-library = Biblioteca
keymap-group-playback = Reprodução
keymap-group-view = Exibição
keymap-group-windows = Janelas
keymap-increase-font-size = Aumentar fonte
keymap-key-backspace = Backspace
keymap-key-delete = Delete
keymap-key-down = Baixo
keymap-key-end = End
keymap-key-esc = Esc
keymap-key-home = Home
keymap-key-insert = Insert
keymap-key-left = Esquerda
keymap-key-page-down = Page Down
keymap-key-page-up = Page Up
keymap-key-right = Direita
keymap-key-space = Espaço
keymap-key-tab = Tab
keymap-key-up = Cima
keymap-mod-alt = Alt
keymap-mod-cmd = Cmd
keymap-mod-ctrl = Ctrl
keymap-mod-fn = Fn
keymap-mod-option = Option
keymap-mod-shift = Shift
keymap-mod-super = Super
keymap-mod-win = Win
keymap-new-window = Nova janela
keymap-next-track = Próxima faixa
keymap-open-about = Abrir Sobre
keymap-report-issue = Relatar um problema
keymap-open-discussions = Abrir discussões
keymap-open-chat = Abrir chat
keymap-open-console = Console
    .description = Abre o console de log
keymap-open-equalizer = Abrir equalizador
keymap-open-preset-picker = Abrir seletor de predefinições
keymap-open-quick-play = Reprodução rápida
    .description = Abrir o campo de buscar e tocar sobre a janela
keymap-open-settings = Abrir configurações
keymap-open-panel-settings = Configurações do painel
    .description = Abre a janela de configurações do painel em foco
keymap-open-health = Abrir saúde da biblioteca
keymap-open-power-search = Busca avançada
    .description = Abre uma janela de busca com sua própria consulta, para que buscar nela não mexa no espaço de trabalho
keymap-open-stats = Abrir estatísticas
keymap-open-tasks = Tarefas
keymap-open-welcome = Abrir boas-vindas
keymap-play-random = Tocar uma faixa aleatória
keymap-play-similar = Tocar faixas semelhantes
keymap-previous-track = Faixa anterior
keymap-quit = Sair do zyv
keymap-reset-font-size = Redefinir fonte
keymap-seek-backward = Voltar
keymap-seek-forward = Avançar
keymap-stamp-line = Marcar linha da letra
    .description = Grava a posição atual na linha da letra que está sendo editada
keymap-ab-repeat = Definir repetição A-B
keymap-ab-clear = Limpar repetição A-B
keymap-bookmark = Adicionar marcador
    .description = Marcar a posição que está tocando
keymap-bookmark-named = Adicionar marcador com nome
    .description = Marcar a posição que está tocando e dar um nome
keymap-prev-bookmark = Marcador anterior
keymap-next-bookmark = Próximo marcador
keymap-cue = Marca
    .description = Deixa um marcador de sessão na posição de reprodução. Os marcadores duram até o zyv fechar
keymap-cue-prev = Marca anterior
keymap-cue-next = Próxima marca
keymap-cue-clear = Limpar marca
keymap-stop-playback = Parar
keymap-toggle-playback = Tocar / Pausar
keymap-toggle-post-shader = Alternar shader sobreposto
keymap-toggle-zoom = Ampliar grupo de painéis
    .description = Expande o último grupo de painéis clicado para toda a área, ou volta atrás
keymap-type-ahead-next = Próxima correspondência ao digitar
    .description = Ir para a próxima linha que corresponde ao que você digitou
keymap-type-ahead-prev = Correspondência anterior ao digitar
    .description = Voltar para a correspondência anterior do que você digitou
keymap-next-tab = Próxima aba
    .description = Mostra a próxima aba do grupo de painéis em foco
keymap-prev-tab = Aba anterior
    .description = Mostra a aba anterior do grupo de painéis em foco
keymap-toggle-mute = Alternar mudo
keymap-toggle-shuffle = Alternar aleatório
keymap-cycle-shuffle-mode = Trocar modo aleatório
keymap-cycle-loop = Trocar modo de repetição
keymap-toggle-stop-after = Alternar parar após a atual
keymap-toggle-continuation = Alternar continuar tocando
keymap-sleep-off = Desligar o timer
keymap-clear-queue = Limpar a fila
keymap-toggle-favourite = Alternar favorito
keymap-rename-track = Renomear faixa
keymap-volume-up = Aumentar volume
keymap-volume-down = Diminuir volume
keymap-toggle-crossfade = Alternar crossfade
keymap-toggle-crossfade-albums = Alternar crossfade dentro de álbuns
keymap-cycle-replaygain-mode = Trocar modo do ReplayGain
keymap-toggle-exclusive-output = Alternar saída exclusiva
keymap-toggle-eq = Alternar equalizador
keymap-flatten-eq = Nivelar equalizador
keymap-toggle-scrobbling = Alternar scrobbling
keymap-toggle-discord = Alternar presença no Discord
keymap-toggle-broadcast = Alternar transmissão
keymap-toggle-capture = Alternar captura do stream
keymap-close-panel = Fechar painel
    .description = Fecha o painel ativo do grupo de painéis em foco
keymap-new-empty-window = Nova janela vazia
keymap-open-signals = Sinais
    .description = Abre a janela de sinais, o conjunto por trás das rotas de cada painel
keymap-import-workspace = Importar espaço de trabalho
keymap-save-layout = Salvar layout
keymap-save-workspace = Salvar espaço de trabalho
keymap-toggle-quit-to-tray = Alternar ficar na bandeja
keymap-toggle-design-mode = Alternar modo de design
    .description = Alterna se os painéis podem ser reorganizados no lugar
keymap-toggle-theme = Alternar tema claro e escuro
keymap-toggle-resize-lock = Alternar trava de tamanho dos painéis
    .description = Alterna se o redimensionamento dos painéis fica reservado ao modo de design
keymap-toggle-menubar = Alternar barra de menus
keymap-toggle-decorations = Alternar decorações do sistema
keymap-toggle-art-theming = Alternar tema pela música
keymap-toggle-seams = Alternar emendas dos painéis
    .description = Mostra ou oculta os divisores entre os painéis
keymap-toggle-readings = Alternar leituras
keymap-toggle-watch-folders = Alternar monitorar pastas
keymap-toggle-backdrop-shader = Alternar shader de fundo
keymap-toggle-backdrop-all-windows = Alternar fundo em todas as janelas
keymap-toggle-milkdrop-hard-cuts = Alternar cortes secos do Milkdrop
keymap-random-milkdrop-preset = Predefinição aleatória do Milkdrop
keymap-toggle-milkdrop-backdrop = Alternar fundo Milkdrop
keymap-toggle-milkdrop-lock = Alternar trava de predefinição do Milkdrop
keymap-toggle-mini = Alternar player mini
keymap-rescan-library = Escanear a biblioteca de novo
keymap-abort-scan = Parar escaneamento
keymap-measure-replaygain = Medir ReplayGain
keymap-analyze-tempo = Analisar andamento
keymap-build-acoustic = Descrever como as faixas soam
keymap-fill-sort-names = Preencher nomes de ordenação
keymap-romanize-library = Romanizar a biblioteca
keymap-find-duplicates = Abrir o localizador de duplicatas na biblioteca
keymap-tag-genres = Marcar gêneros
    .description = Abrir o marcador de gêneros nas faixas sem gênero

## lastfm- — Importação do Last.fm

lastfm-import-matching = Cruzando com a biblioteca
lastfm-import-read = { $count } faixas curtidas lidas
lastfm-import-stopped = Interrompido após { $count } faixas curtidas
lastfm-import-matched = , { $count } correspondidas
lastfm-import-added = , { $count } adicionadas aos favoritos
lastfm-import-unknown = , { $count } fora da sua biblioteca
lastfm-import-plays-read =
    { $count ->
        [one] { $count } faixa com reproduções lida
        [many] { $count } de faixas com reproduções lidas
       *[other] { $count } faixas com reproduções lidas
    }
lastfm-import-plays-stopped =
    { $count ->
        [one] Interrompido após { $count } faixa
        [many] Interrompido após { $count } de faixas
       *[other] Interrompido após { $count } faixas
    }
lastfm-import-plays-matched = , { $count } correspondidas
lastfm-import-plays-updated =
    { $count ->
        [one] , { $count } reprodução adicionada
        [many] , { $count } de reproduções adicionadas
       *[other] , { $count } reproduções adicionadas
    }
lastfm-import-history = Lendo o histórico de scrobbles
lastfm-import-plays-counts = Lendo contagens de reprodução
lastfm-import-plays-writing = Gravando o histórico de reprodução
lastfm-import-plays-dated = , { $count } com data do Last.fm
lastfm-import-plays-unknown = , { $count } de músicas fora da sua biblioteca
lastfm-import-plays-stopped-history =
    { $count ->
        [one] Interrompido após { $count } scrobble
        [many] Interrompido após { $count } de scrobbles
       *[other] Interrompido após { $count } scrobbles
    }

## letter- — Barra de letras

letter-rail-compact = Barra compacta
    .description = Mantém a barra em uma só linha que rola em vez de quebrar
letter-rail-side = Posição da barra
    .description = Em qual borda do mural a barra fica

## library- — Biblioteca

library-play = Tocar
    .description = Toca as faixas escolhidas
library-play-album = Tocar álbum
    .description = Toca o álbum inteiro
library-play-group = Tocar grupo
library-play-tracks = Tocar { $count } faixas
library-play-similar = Tocar semelhantes
library-filter-by-album = Filtrar por álbum
library-filter-by-artist = Filtrar por artista
library-jump-to-playing = Ir para o que está tocando
library-menu-display = Exibição
library-collapse-all = Recolher tudo
library-expand-all = Expandir tudo
library-disc = Disco { $number }
library-empty-title = Abra uma pasta de música
library-empty-note = Ela é escaneada para a biblioteca (flac, mp3, ogg, opus, m4a, aac, wav, aiff)
library-headers = Cabeçalhos
library-group-by = Agrupar por
library-header-row = Linha de cabeçalho
    .description = O que os cabeçalhos de uma linha mostram, da esquerda para a direita; um espaçador ou uma divisória separa os lados
library-header-lines = Linhas do cabeçalho
library-follow-description = Rolar até a faixa que está tocando sempre que a faixa mudar
library-resume-description = Voltar à faixa que está tocando quando você para de navegar
library-smooth-description = Deslizar até a faixa em vez de pular
library-columns = Colunas
    .description = Quais colunas de faixa aparecem
library-column-headers = Cabeçalhos de coluna
    .description = Mostra os cabeçalhos de coluna acima da tabela
library-column-rename = Renomear...
library-column-rename-reset = Redefinir nome
library-column-rename-name = Cabeçalho
library-column-rename-note = Aparece no lugar do cabeçalho embutido; vazio volta a ele, e um único espaço deixa o cabeçalho em branco
library-sort-on-click = Clicar para ordenar
    .description = Clicar em um cabeçalho de coluna ordena a tabela por essa coluna
library-group-search-results = Agrupar resultados da busca
    .description = Mantém os resultados da busca agrupados sob seus álbuns
library-compact-plays = Reproduções compactas
    .description = Mostra as contagens de reprodução em tamanho pequeno no fim da célula, com uma marca ao lado
library-line-height = Altura da linha
library-text-size = Tamanho do texto
library-flush-background = Fundo rente
library-gap-above = Espaço acima
library-gap-below = Espaço abaixo
library-section-rows = Linhas
    .description = A aparência das linhas da tabela
library-row-height = Altura da linha
    .description = A altura de cada linha
library-row-spacing = Espaçamento das linhas
    .description = O espaço entre as linhas
library-stripes = Destaque alternado
    .description = Colore uma linha de faixa sim, outra não, para facilitar a leitura de uma lista longa
library-row-borders = Bordas das linhas
    .description = O traço fino sob cada linha da tabela
library-art-description = A capa do álbum de cada grupo
library-art-rounding = Arredondamento da capa
library-art-position = Posição da capa
library-art-margin = Margem da capa
library-circular-portraits = Retratos circulares
    .description = Desenha os retratos dos artistas em círculos
library-genre-face = Face do gênero
library-preset-compact = Compacto
library-preset-showcase = Vitrine
library-preset-dj = DJ
library-preset-tagging = Tags
library-preset-audiophile = Audiófilo

## listens- — Histórico de audições

listens-clear-body = { $imported } de { $total } audições vieram de uma importação do Last.fm: datadas onde a conta sabia quando, espalhadas ao longo dos anos onde só restou uma contagem de reproduções. Limpar essas mantém as reproduções que o zyv viu acontecer; limpar tudo deixa a biblioteca sem registro nenhum.
listens-clear-body-plain = { $listens }, nenhuma delas de uma importação: o zyv viu cada uma acontecer. Limpar deixa a biblioteca sem registro nenhum.
listens-clear-button = Limpar histórico
listens-clear-everything = Limpar tudo
listens-clear-imported = Limpar importadas
listens-clear-title = Limpar o histórico de audições?
listens-count =
    { $count ->
        [one] { $count } audição
        [many] { $count } de audições
       *[other] { $count } audições
    }

## lyrics- — Letras

lyrics-always-centered = Sempre centralizada
lyrics-auto-search = Busca automática
lyrics-bold = Negrito
lyrics-build-word-by-word = Acompanhar as palavras cantadas
lyrics-edge-bottom = Embaixo
lyrics-edge-top = Em cima
lyrics-edit-hint-after-stamp = para marcar
lyrics-edit-hint-or = ou
lyrics-edit-loading = Carregando a folha...
lyrics-edit-lyrics = Editar letra
lyrics-edit-offset = Deslocamento
lyrics-edit-offset-unit = s
lyrics-edit-saving = Salvando...
lyrics-edit-section = Letra
lyrics-edit-stamp = Marcar
lyrics-edit-stamp-time = Marcar { $time }
lyrics-edit-window-title = zyv - Editar letra
lyrics-fade-lines-in = Surgimento gradual das linhas
lyrics-falloff-edge = Borda de esmaecimento
lyrics-find-online = Encontrar letra on-line...
lyrics-follow-playback = Acompanhar a reprodução
lyrics-font = Fonte
    .description = A fonte da letra
lyrics-font-app = Fonte do app
lyrics-gap-threshold = Limite de pausa
lyrics-head-build = Construir
lyrics-head-fill = Preencher
lyrics-hide-upcoming = Ocultar próximas linhas
lyrics-lead-in-rest = Pausa inicial
lyrics-line-falloff = Esmaecimento das linhas
lyrics-line-spacing = Espaçamento entre linhas
lyrics-look-again = Procurar de novo
lyrics-mark-dots = Pontos
lyrics-mark-note = Nota
lyrics-marked-notice = Marcada como sem letra
lyrics-matcher-blocked-no-match = Nenhuma correspondência para aplicar
lyrics-matcher-blocked-pick = Escolha uma correspondência para aplicar
lyrics-matcher-blocked-saving = Salvando a letra...
lyrics-matcher-match-count =
    { $count ->
        [one] { $count } correspondência
        [many] { $count } de correspondências
       *[other] { $count } correspondências
    }
lyrics-matcher-no-query = Esta faixa não tem artista nem título para buscar
lyrics-matcher-pick-preview = Escolha uma correspondência para ver a prévia
lyrics-matcher-search-failed = A busca falhou: { $error }
lyrics-matcher-synced-tag = { $provider }  sincronizada
lyrics-matcher-window-title = zyv - Encontrar letra
lyrics-no-lyrics-notice = Sem letra
lyrics-no-lyrics-track = Sem letra para esta faixa
lyrics-read-head-style = Cursor de leitura
lyrics-rest-in-gaps = Pausa nos intervalos
lyrics-rest-marker = Marca de pausa
lyrics-search-button = Botão de busca on-line
lyrics-search-online = Buscar on-line
lyrics-show-song-name = Mostrar nome da música
lyrics-text-size = Tamanho do texto
lyrics-title = Letra
lyrics-title-unsynced = Título se não sincronizada
lyrics-unsung-dim = Esmaecer o não cantado
lyrics-wipe-lyrics = Apagar letra
lyrics-wrap-lines = Quebrar linhas longas
lyrics-preset-karaoke = Karaokê
lyrics-preset-teleprompter = Teleprompter
lyrics-preset-quiet = Discreto

## matcher- — Correspondências

matcher-section-matches = Correspondências

## menu- — Menus

menu-about = Sobre
menu-analyze-tempo = Analisar andamento...
menu-application = Aplicativo
menu-apply-layout = Aplicar layout
menu-apply-workspace = Aplicar espaço de trabalho
menu-build-acoustic = Gerar vetores acústicos...
menu-chat = Chat
menu-close = Fechar
menu-console = Console
menu-design-mode = Modo de design
menu-discussions = Discussões
menu-empty-window = Janela vazia
menu-equalizer = Equalizador
menu-exit = Sair
menu-fill-sort-names = Preencher nomes de ordenação...
menu-romanize-library = Romanizar a biblioteca...
menu-find-duplicates = Encontrar duplicatas...
menu-go-to-time = Ir para um tempo...
menu-tag-genres = Marcar gêneros...
menu-health = Saúde da biblioteca
menu-power-search = Busca avançada
menu-quick-play = Reprodução rápida
menu-hide-menubar = Ocultar barra de menus
menu-import-workspace = Importar espaço de trabalho...
menu-library = Biblioteca
menu-measure-replaygain = Medir ReplayGain...
menu-new-ellipsis = Novo...
menu-new-window = Nova janela
menu-new-window-from-layout = Nova janela a partir de layout
menu-new-window-from-panel = Nova janela a partir de painel
menu-no-layouts = Nenhum layout
menu-no-presets = Nenhuma predefinição
menu-no-workspaces = Nenhum espaço de trabalho
menu-os-decorations = Decorações do sistema
menu-overlay-shader = Shader sobreposto
menu-panel-built-in = Embutido
menu-panel-new = Novo...
menu-panel-no-layouts = Nenhum layout
menu-panel-no-presets = Nenhuma predefinição
menu-panel-no-workspaces = Nenhum espaço de trabalho
menu-panel-title = Menu
menu-panels = Painéis
menu-panels-presets = Predefinições
menu-pause = Pausar
menu-playback = Reprodução
menu-remain-in-tray = Ficar na bandeja
menu-report-issue = Relatar problema
menu-rescan-library = Escanear a biblioteca de novo
menu-save-layout = Salvar layout
menu-save-workspace = Salvar espaço de trabalho
menu-section-add = Adicionar
menu-section-analyze = Analisar
menu-section-app = Aplicativo
menu-section-interface = Interface
menu-section-layouts = Layouts
menu-section-listening = Audição
menu-section-maintain = Manutenção
menu-section-session = Sessão
menu-section-track = Faixa
menu-section-sleep = Desligamento
menu-section-tuning = Ajuste fino
menu-settings = Configurações
menu-signals = Sinais
menu-song-theming = Tema pela música
menu-stats = Estatísticas
menu-tasks = Tarefas
menu-update-available = Atualização disponível
menu-welcome = Boas-vindas
menu-window = Janela
menu-workspace = Espaço de trabalho
menu-workspace-builtin-tag = Embutido

## menubar- — Barra de menus

menubar-button-tasks = Botão de tarefas
    .description = Mostra o botão de tarefas em segundo plano na barra de menus
menubar-button-sleep = Botão do timer de desligamento
menubar-button-rescan = Botão de escanear de novo
menubar-rescan-tip = Reexaminar as pastas da biblioteca
menubar-stop-scan-tip = Parar a verificação

## metadata- — Metadados da faixa

metadata-copy-field = Copiar { $field }
metadata-cover-background = Capa de fundo
    .description = A capa da faixa atrás dos campos
metadata-cover-opacity = Opacidade da capa
    .description = O quanto a capa transparece atrás dos campos
metadata-display = Exibição
    .description = A ficha encabeçada pelo título, ou uma tabela simples de rótulo e valor a partir do topo
metadata-display-sheet = Ficha
metadata-display-table = Tabela
metadata-edit-save = Salvar tags
metadata-field-album-artist-sort = Ordem do artista do álbum
metadata-field-album-sort = Ordem do álbum
metadata-field-artist-sort = Ordem do artista
metadata-field-bit-depth = Profundidade de bits
metadata-field-bitrate = Taxa de bits
metadata-field-bookmarks = Marcadores
metadata-field-bpm-measured = { $bpm } (medido)
metadata-field-codec = Codec
metadata-field-comment = Comentário
metadata-field-copies = Cópias
metadata-field-cover = Capa
metadata-field-source = Fonte
    .description = De onde a faixa toca: a biblioteca local, uma rádio, um servidor ou um plugin
metadata-source-local = Local
metadata-source-radio = Rádio
metadata-source-subsonic = Subsonic
metadata-source-unknown = Desconhecida
metadata-field-station = Rádio
    .description = O nome da rádio que o stream anuncia
metadata-field-homepage = Site
    .description = O site que a rádio anuncia
metadata-field-disc = Disco
metadata-field-file = Arquivo
metadata-field-first-played = Primeira audição
metadata-field-folder = Pasta
metadata-field-gain-album = Ganho do álbum
metadata-field-gain-track = Ganho da faixa
metadata-field-last-played = Última audição
metadata-field-lastfm-listeners = Ouvintes no Last.fm
metadata-field-lastfm-loved = Curtida no Last.fm
metadata-field-lastfm-plays = Reproduções no Last.fm
metadata-field-lastfm-tags = Tags do Last.fm
metadata-field-lastfm-user-plays = Suas reproduções no Last.fm
metadata-field-lyrics = Letra
metadata-field-mb-country = País de lançamento
metadata-field-mb-date = Data de lançamento
metadata-field-mb-first-release = Primeiro lançamento
metadata-field-mb-isrc = ISRC
metadata-field-mb-label = Gravadora
metadata-field-missing = Faltando
metadata-field-rank = Posição
metadata-field-recent-plays = Audições recentes
metadata-field-sample-rate = Taxa de amostragem
metadata-field-similar = Faixas semelhantes
metadata-field-size = Tamanho
metadata-field-title-sort = Ordem do título
metadata-field-track = Faixa
metadata-fields = Campos
    .description = Quais campos a ficha lista; um campo sem valor mostra n/a, e um nome de ordenação só aparece onde difere
metadata-find-online = Encontrar tags on-line...
metadata-no-library = A biblioteca ainda não foi carregada
metadata-romanize = Romanizar nomes de ordenação
metadata-romanize-needs-dictionary = Romanizar nomes japoneses exige o dicionário; baixe-o na página Biblioteca das configurações
metadata-romanize-sort-names = Romanizar nomes de ordenação
metadata-row-borders-description = O traço fino sob cada linha da tabela
metadata-cover-embedded = Incorporada, { $px }
metadata-cover-folder = { $file }, { $px }
metadata-hide-empty = Ocultar campos vazios
    .description = Omitir um campo exibido para o qual a faixa não tem nada, em vez de listá-lo como n/a
metadata-loved-no = Não
metadata-loved-yes = Sim
metadata-lyrics-plain = Simples
metadata-lyrics-synced = Sincronizada
metadata-missing-none = Nada faltando
metadata-rank-value = nº { $rank }
metadata-tags-scope-album = do álbum
metadata-tags-scope-artist = do artista
metadata-track-of = { $track } de { $total }
metadata-value-none = —
metadata-source = Fonte
    .description = Seguir o que está tocando ou selecionado, ou ler a biblioteca inteira
metadata-stripes-description = Colore uma linha sim, outra não, da tabela
metadata-preset-tagging = Tags
metadata-preset-technical = Técnico
metadata-preset-listening = Audição
metadata-preset-minimal = Mínimo
metadata-preset-overview = Visão geral

## milkdrop- — Painel Milkdrop

milkdrop-presets = Predefinições
milkdrop-tuning = Ajuste fino
milkdrop-roots = Pastas de predefinições
milkdrop-add-root = Adicionar pasta
milkdrop-remove-root = Remover pasta
milkdrop-folder = Pasta
milkdrop-filter-presets = Filtrar predefinições
milkdrop-preset-count = { $count } de { $total } predefinições
milkdrop-locked = Travar predefinição
    .description = Fica na predefinição atual em vez de passar para a próxima
milkdrop-duration = Duração
    .description = Quanto tempo cada predefinição fica antes de a próxima assumir
milkdrop-beat-sensitivity = Sensibilidade à batida
    .description = Com que facilidade um som conta como batida; valores altos reagem a batidas mais suaves
milkdrop-hard-cuts = Cortes secos
    .description = Deixa uma batida forte o bastante cortar direto para a próxima predefinição
milkdrop-fps = FPS
    .description = Quantos quadros por segundo o painel busca; taxas menores custam menos
milkdrop-scale = Escala de renderização
    .description = Renderiza abaixo do tamanho do painel e amplia a imagem; menor é mais barato
milkdrop-tint = Intensidade da tonalidade
    .description = Quanto os matizes da imagem giram em direção à cor da capa em reprodução
milkdrop-fade-duration = Tempo de transição
    .description = Quanto tempo a imagem leva para esmaecer quando a reprodução para e para voltar quando começa
milkdrop-idle = Quando ocioso
    .description = O que a imagem faz enquanto nada toca: manter o último quadro ou esmaecer até o fundo
milkdrop-idle-hold = Manter
milkdrop-idle-fade = Esmaecer
milkdrop-run-focused = Rodar só com foco
    .description = Continua renderizando enquanto o painel tem o foco, tocando ou não
milkdrop-show-name = Mostrar nome da predefinição
    .description = Mostra o nome da predefinição num canto por alguns segundos quando ela muda
milkdrop-next = Próxima predefinição
milkdrop-previous = Predefinição anterior
milkdrop-random = Predefinição aleatória
milkdrop-open-folder = Abrir pasta de predefinições
milkdrop-rescan = Escanear de novo
    .description = Percorre de novo as pastas de predefinições em busca de predefinições adicionadas ou removidas
milkdrop-rotation = Rotação
    .description = Quais predefinições Próxima, Anterior e a troca temporizada percorrem
milkdrop-rotation-all = Todas as predefinições
milkdrop-empty = Nenhuma predefinição encontrada.
    .description = Coloque um pacote de presets na pasta acima e pressione Escanear de novo. Estes três pacotes valem a pena:
milkdrop-empty-where = Coloque pacotes de predefinições (arquivos .milk) em { $folder } ou adicione uma pasta sua em Predefinições, nas configurações de um painel Milkdrop, e escaneie de novo
milkdrop-add-installed = Adicionar as predefinições de { $folder }
presets-cream-of-the-crop = Cream of the Crop
presets-milkdrop-original = Milkdrop Original
presets-milkdrop-texture-pack = Milkdrop Texture Pack
milkdrop-packs-hint = Coloque pacotes de predefinições como { presets-cream-of-the-crop }, { presets-milkdrop-original } ou { presets-milkdrop-texture-pack } nesta pasta ou adicione pastas suas acima e escaneie de novo
milkdrop-no-gl = O Milkdrop não conseguiu iniciar.
milkdrop-thread-failed = O zyv não conseguiu iniciar a thread de renderização do Milkdrop
milkdrop-still-starting = O Milkdrop ainda está iniciando.
milkdrop-still-starting-detail = Aguardando o driver gráfico fornecer um contexto OpenGL.
milkdrop-no-frames = O Milkdrop está rodando, mas nenhum quadro chegou.
milkdrop-no-frames-detail = Renderizando em { $renderer }, { $version }. O console tem os detalhes.
milkdrop-favorite = Predefinição favorita
milkdrop-favorite-short = Favoritar
milkdrop-favorited = Favoritada
milkdrop-favorites-only = Só favoritas
    .description = Lista só as predefinições marcadas como favoritas
milkdrop-rotation-favorites = Favoritas ({ $count })
milkdrop-no-favorites = Nada foi marcado ainda, então isto embaralha a coleção inteira. Marque uma predefinição na lista, no menu do painel ou na linha Em exibição.
milkdrop-reveal = Mostrar predefinição
milkdrop-reveal-short = Mostrar
milkdrop-current = Predefinição atual
    .description = A predefinição exibida agora
milkdrop-no-preset = Nada carregado ainda
milkdrop-color = Cor
    .description = Como as cores da imagem encontram o tema: Predefinição mantém as do arquivo, Tema as clareia num tema claro, Paleta as pinta com o fundo e o destaque do tema, Capa com a cor da capa em reprodução
milkdrop-color-preset = Predefinição
milkdrop-color-theme = Tema
milkdrop-color-palette = Paleta
milkdrop-color-cover = Capa
milkdrop-name-always = Sempre mostrar o nome
    .description = Mantém o nome da predefinição na tela em vez de mostrá-lo só quando a predefinição muda
milkdrop-flip-horizontal = Espelhar na horizontal
    .description = Espelha a imagem da esquerda para a direita
milkdrop-flip-vertical = Espelhar na vertical
    .description = Espelha a imagem de cima para baixo
milkdrop-choose = Escolher predefinição
milkdrop-picker-title = Escolher predefinição
milkdrop-picker-backdrop = Fundo
milkdrop-picker-host = Escolhendo para { $host }
milkdrop-view-tree = Pastas
milkdrop-view-grid = Grade
milkdrop-nested = Aninhadas
    .description = Inclui as predefinições das subpastas
milkdrop-locate-current = Ir para a ativa
milkdrop-load-preset = Carregar predefinição
milkdrop-unfavorite = Remover das favoritas
milkdrop-reveal-folder = Mostrar pasta
milkdrop-show-controls = Mostrar controles
    .description = Mostra Anterior, Próxima, Aleatória e a estrela de favorito sobre a imagem enquanto o ponteiro está no painel
milkdrop-preset-ambient = Ambiente
milkdrop-preset-party = Festa
milkdrop-preset-browse = Navegar
milkdrop-preset-low-power = Baixo consumo

## mini- — Player mini

mini-tip-back = Voltar ao layout completo
mini-tip-shrink = Reduzir ao player mini

## model- — Modelos de análise

model-summary-dsp-timbre-1 = Um extrator embutido e rápido que descreve o timbre e o loudness a partir do próprio sinal
model-summary-panns-cnn10 = Uma rede neural treinada com sons do dia a dia; mais lenta, mas distingue melhor estilos e instrumentos

## oscilloscope- — Osciloscópio

oscilloscope-channels = Canais
    .description = Um traço mixado, os dois canais sobrepostos ou cada um em sua pista
oscilloscope-channels-mono = Mono
oscilloscope-channels-overlay = Sobrepostos
oscilloscope-channels-split = Separados
oscilloscope-fill = Preenchimento
    .description = Sombrear a área entre o traço e a linha central
oscilloscope-gain = Ganho
    .description = Escala vertical do traço
oscilloscope-gradient-mode = Modo do gradiente
    .description = De onde o traço tira suas cores
oscilloscope-grid = Grade
    .description = Desenhar a retícula atrás do traço
oscilloscope-hold-on-pause = Congelar na pausa
    .description = Mantém o quadro parado na pausa em vez de deixar o traço cair reto
oscilloscope-line-width = Espessura da linha
    .description = Espessura do traço
oscilloscope-persistence = Persistência
    .description = Deixar os quadros anteriores persistirem como um brilho que se apaga
oscilloscope-section-trace = Traço
oscilloscope-trigger = Gatilho
    .description = Começar cada quadro numa borda de subida ou descida para fixar a onda
oscilloscope-trigger-falling = Descida
oscilloscope-trigger-level = Nível do gatilho
    .description = Nível que o sinal precisa cruzar para começar um quadro
oscilloscope-trigger-off = Desligado
oscilloscope-trigger-rising = Subida
oscilloscope-window = Janela
    .description = Milissegundos de som mostrados na largura do painel
oscilloscope-preset-phosphor = Fósforo
oscilloscope-preset-sweep = Varredura
oscilloscope-preset-zoom = Zoom
oscilloscope-preset-stereo = Estéreo

## output- — Saída de áudio

output-detail-badge = Selo
output-detail-compact = Compacto
output-detail-expanded = Expandido
output-detail-label = Detalhe
    .description = Quanto o painel mostra: um selo, uma linha ou todos os detalhes
output-device-name = Nome do dispositivo
    .description = Mostrar o nome do dispositivo em uso no título
output-file-rate = Taxa do arquivo
    .description = Mostrar também a taxa do arquivo em reprodução quando nada a converte
output-mode-exclusive = Exclusivo
output-mode-shared = Compartilhado
output-no-output = Sem saída
output-nothing-playing = Nada tocando
output-pick-another-device = Escolha outro dispositivo ou desligue o modo exclusivo
output-headline-numbers = { $rate } Hz, { $channels } can., { $format }
output-headline = { $mode }, { output-headline-numbers }
output-headline-device = { $mode } em { $device }, { output-headline-numbers }
output-fell-back-to-shared = O exclusivo passou para compartilhado: { $why }
output-replaygain-levelling = O ReplayGain está nivelando este arquivo em { $db } dB
output-replaygain-short = ReplayGain { $db } dB
output-rate-resampled = O arquivo tocando está em { $rate } Hz e é reamostrado para o dispositivo
output-rate-resampled-short = Arquivo de { $rate } Hz reamostrado
output-rate-native = O arquivo tocando está em { $rate } Hz, então nada o reamostra
output-rate-native-short = Arquivo de { $rate } Hz, sem reamostragem
output-start-track-hint = Toque uma faixa para ver o formato que o dispositivo aceitou
output-title = Saída

## overlay- — Sobreposição

overlay-dim = Escurecimento
    .description = O quanto o painel principal escurece sob a sobreposição revelada
overlay-title = Sobreposição
overlay-toggle = Alternar sobreposição
    .description = Revela ou oculta o painel sobreposto

## pace- — Estimativas de tempo

pace-under-a-minute = menos de um minuto
pace-minutes =
    { $count ->
        [one] cerca de um minuto
        [many] cerca de { $count } de minutos
       *[other] cerca de { $count } minutos
    }
pace-hours =
    { $count ->
        [one] cerca de uma hora
        [many] cerca de { $count } de horas
       *[other] cerca de { $count } horas
    }
pace-half-hours = cerca de { $value } horas
pace-days =
    { $count ->
        [one] cerca de um dia
        [many] cerca de { $count } de dias
       *[other] cerca de { $count } dias
    }
pace-workers =
    { $count ->
        [one] { $count } thread
        [many] { $count } de threads
       *[other] { $count } threads
    }

## panel- — Painéis: configurações, menus e catálogo

panel-settings = Configurações do painel
panel-settings-window-title = zyv - Configurações: { $kind }
panel-menu-label = Painel
panel-save-as-preset = Salvar como predefinição
panel-rename = Renomear
    .description = Dá a este painel um nome próprio
panel-rename-name = Nome
panel-rename-note = Aparece na aba do painel; vazio volta ao nome embutido
panel-rename-hint-after = para renomear
panel-rename-window-title = zyv - renomear { $kind }
panel-save-preset-window-title = zyv - salvar { $kind } como predefinição
panel-was-closed = Este painel foi fechado
panel-reset = Redefinir
    .description = Volta estas configurações aos padrões
panel-inverse = Inverso
panel-apply-song-theme = Aplicar tema da música
panel-page-appearance = Aparência
panel-page-behavior = Comportamento
panel-page-shader = Shader
panel-section-placement = Posicionamento
panel-section-size = Tamanho
panel-section-opacity = Opacidade
panel-section-frame = Moldura
panel-section-colors = Cores
panel-section-font = Fonte
panel-section-slider = Controle deslizante
panel-section-shader = Shader
panel-section-signals = Sinais
panel-section-slots = Espaços
panel-awaiting-approval = Aguardando aprovação
panel-size-off = Desligado
panel-locked = Travado
    .description = Prende este painel para que não possa ser arrastado nem reorganizado
panel-drag-anchor = Alça de arrasto
    .description = Arrastar em qualquer ponto deste painel move a janela dele, e os cliques continuam chegando aos controles; para layouts sem decorações de janela
panel-slot-controls = Controles do espaço
    .description = Mostra os botões de canto com que este painel troca e remove os painéis que contém
panel-min-width = Largura mínima
    .description = Impede que um redimensionamento deixe este painel mais estreito que isto
panel-max-width = Largura máxima
    .description = Impede que este painel se estique mais largo que isto
panel-min-height = Altura mínima
    .description = Impede que um redimensionamento deixe este painel mais baixo que isto
panel-max-height = Altura máxima
    .description = Impede que este painel se estique mais alto que isto
panel-own-opacity = Opacidade própria
    .description = Dá a este painel uma opacidade de superfície própria em vez da geral do aplicativo
panel-surface-opacity = Opacidade da superfície
    .description = O quão opaca é a superfície deste painel
panel-margin = Margem
    .description = O espaço que este painel mantém fora da moldura, por lado
panel-padding = Preenchimento
    .description = O espaço dentro da borda deste painel, no próprio fundo dele, por lado
panel-rounding = Arredondamento
    .description = O quão arredondados são os cantos deste painel
panel-border = Borda
    .description = A linha traçada ao longo de cada lado deste painel na cor da borda; 0 não traça nenhuma
panel-side-top = { $label } (em cima)
panel-side-right = { $label } (à direita)
panel-side-bottom = { $label } (embaixo)
panel-side-left = { $label } (à esquerda)
panel-font = Fonte
    .description = A fonte do painel; o padrão segue a fonte do aplicativo
panel-font-size = Tamanho da fonte
    .description = O tamanho do texto deste painel, em proporção ao tamanho da fonte do aplicativo
panel-slider-rounding = Arredondamento do controle
    .description = O quão arredondadas são as pontas dos controles deslizantes deste painel
panel-slider-knob = Botão do controle
    .description = Mostra um botão redondo nos controles deslizantes deste painel
panel-surface-shader = Shader de superfície
    .description = Desenha um shader na superfície deste painel
panel-run-when-idle = Rodar quando ocioso
    .description = Mantém o shader em movimento mesmo quando nada toca
panel-shader-is-scene = Este shader é uma cena, então preenche o painel em vez de desenhar por cima dele
    .description = Aparece quando o shader do painel é uma cena
panel-dock-back = Encaixar de volta
panel-pop-out = Destacar
panel-close = Fechar
panel-duplicate = Duplicar
panel-reveal-in-browser = Mostrar no gerenciador de arquivos
panel-play-next = Tocar em seguida
panel-add-to-queue = Adicionar à fila
panel-add-to-playlist = Adicionar à playlist
panel-remove-bookmarks =
    { $count ->
        [one] Remover marcador
        [many] Remover { $count } de marcadores
       *[other] Remover { $count } marcadores
    }
panel-favourite-add = Adicionar aos favoritos
panel-favourite-remove = Remover dos favoritos
    .description = Desmarca as faixas escolhidas como favoritas
panel-copy = Copiar
panel-copy-title = Copiar título
panel-copy-artist = Copiar artista
panel-copy-album = Copiar álbum
panel-copy-filename = Copiar nome do arquivo
panel-copy-path = Copiar caminho
panel-copy-link = Copiar link
panel-open-in-browser = Abrir no navegador
panel-link-missing = Isto não tem página na web
panel-link-failed = Não foi possível obter o link
panel-catalog-custom-controls = Controles personalizados
panel-title-custom-controls = Controles personalizados
panel-controls-unconfigured = Ainda não configurado
panel-page-layout = Layout
panel-page-view = Exibição
panel-page-content = Conteúdo
panel-page-source = Fonte
panel-page-bindings = Vínculos
panel-page-emitters = Emissores
panel-page-forces = Forças
panel-page-scene = Cena
panel-title-library = Biblioteca
panel-title-album-grid = Grade de álbuns
panel-catalog-album-carousel = Carrossel de álbuns
panel-catalog-artist-grid = Grade de artistas
panel-catalog-biography = Biografia
panel-catalog-cover-art = Capa
panel-catalog-drawer = Gaveta
panel-catalog-eq-widget = Widget de equalizador
panel-catalog-filter = Filtro
panel-catalog-folder-tree = Árvore de pastas
panel-catalog-genre-grid = Grade de gêneros
panel-catalog-health-widget = Widget de saúde
panel-catalog-group-application = Aplicativo
panel-catalog-group-arrangement = Organização
panel-catalog-group-catalogue = Catálogo
panel-catalog-group-controls = Controles
panel-catalog-group-details = Detalhes
panel-catalog-group-experimental = Experimental
panel-catalog-group-plugins = Plugins
    .description = Painéis fornecidos por plugins
panel-catalog-group-visualizers = Visualizadores
panel-catalog-group-widgets = Widgets
panel-catalog-history = Histórico
panel-catalog-bookmarks = Marcadores
panel-catalog-stations = Rádios
panel-catalog-menu = Menu
panel-catalog-metadata = Metadados
panel-catalog-oscilloscope = Osciloscópio
panel-catalog-overlay = Sobreposição
panel-catalog-particles = Partículas
panel-catalog-playlists = Playlists
panel-catalog-queue = Fila
panel-catalog-queue-widget = Widget de fila
panel-catalog-seek = Barra de progresso
panel-catalog-slide = Slides
panel-catalog-spectrogram = Espectrograma
panel-catalog-spectrum = Espectro
panel-catalog-stats-widget = Widget de estatísticas
panel-catalog-status = Status
panel-catalog-track-info = Informações da faixa
panel-catalog-vu-meter = Medidor VU
panel-catalog-waveform = Forma de onda
panel-catalog-window-controls = Controles da janela
panel-columns-description = Quais colunas de faixa aparecem
panel-headings = Títulos
    .description = A aparência dos títulos da lista: desligados, compactos ou expandidos
panel-jump-to-playing = Ir para o que está tocando
panel-menu-display = Exibição
panel-title-artists = Artistas
panel-title-genres = Gêneros
panel-title-oscilloscope = Osciloscópio
panel-title-particles = Partículas
panel-title-playback = Reprodução
panel-title-seek = Barra de progresso
panel-title-shader = Shader
panel-title-spectrogram = Espectrograma
panel-title-spectrum = Espectro
panel-title-theme-toggle = Troca de tema
    .description = Um botão que alterna entre o tema claro e o escuro
panel-title-track-info = Informações da faixa
panel-title-volume = Volume
panel-title-vu = Medidor VU
panel-title-waveform = Forma de onda
panel-approve = Aprovar
    .description = Confia no código deste shader e o deixa rodar
panel-turn-off = Desligar
panel-new-playlist = Nova playlist...
panel-edit-tags = Editar tags...
panel-edit-cover = Editar capa...
panel-rename-files = Renomear arquivos...
panel-convert = Converter...
panel-catalog-drag-anchor = Alça de arrasto
panel-catalog-spacer = Espaçador
panel-title-art-view = Carrossel de álbuns
panel-title-artist-grid = Grade de artistas
panel-title-genre-grid = Grade de gêneros
panel-title-biography = Biografia
panel-title-cover-art = Capa
panel-title-drag-anchor = Alça de arrasto
panel-title-drawer = Gaveta
panel-title-eq-widget = Widget de equalizador
panel-title-filter = Filtro
panel-title-folder-tree = Árvore de pastas
panel-title-group = Grupo
panel-title-history = Histórico
panel-title-lyrics = Letra
panel-title-menu = Menu
panel-title-metadata = Metadados
panel-title-output = Saída
panel-title-overlay = Sobreposição
panel-title-playlists = Playlists
panel-title-queue = Fila
panel-title-queue-widget = Widget de fila
panel-title-search = Busca
panel-title-slide = Slides
panel-title-spacer = Espaçador
panel-title-stats-widget = Widget de estatísticas
panel-title-vu-meter = Medidor VU
panel-title-window-controls = Controles da janela
panel-title-bookmarks = Marcadores
panel-title-health-widget = Widget de saúde
panel-title-stations = Rádios
panel-title-status = Status
panel-title-milkdrop = Milkdrop
panel-catalog-source-browser = Fontes externas
    .description = Painéis para navegar pelas fontes externas
panel-title-source-browser = Fontes externas
panel-stop-keeping = Parar de guardar { $title }
panel-stop-keeping-failed = Não foi possível parar de guardar { $title }

## particles- — Partículas

particles-add-emitter = Adicionar emissor
particles-aim = Mira
particles-aim-fixed = Fixa
particles-aim-outward = Para fora
particles-burst = Rajada
particles-color = Cor
particles-cone = Cone
particles-direction = Direção
    .description = Para onde a gravidade puxa (0° é para cima, 180° para baixo)
particles-drag = Arrasto
    .description = A rapidez com que as partículas desaceleram ao se mover
particles-drift = Deriva
    .description = A rapidez com que a própria turbulência se move
particles-edit-emitters = Editar emissores
particles-emitter-label = Emissor { $index }
particles-emitter-enabled = Ativo
particles-emitter-target = Alvo do emissor
particles-emitters-empty = Ainda não há emissores. Adicione um para iniciar o campo.
particles-glow = Brilho
    .description = Dar a cada partícula um halo suave
particles-gravity = Gravidade
particles-gravity-strength = Força da gravidade
    .description = Com que força a gravidade puxa as partículas na direção escolhida
particles-height = Altura
particles-hold-on-pause = Congelar na pausa
    .description = Congela a cena enquanto a reprodução está pausada
particles-length = Comprimento
    .description = O comprimento da linha do emissor, em proporção ao painel
particles-lifetime = Duração
particles-position-x = Posição X
particles-position-y = Posição Y
particles-radius = Raio
particles-rate = Taxa
particles-rotation = Rotação
particles-round-particles = Partículas redondas
    .description = Desenhar as partículas como pontos em vez de quadrados
particles-scale = Escala
    .description = O tamanho de um redemoinho da turbulência
particles-section-emitters = Emissores
particles-section-medium = Meio
particles-section-particles = Partículas
particles-shape = Forma
particles-shape-box = Caixa
particles-shape-line = Linha
particles-shape-point = Ponto
particles-shape-ring = Anel
particles-size = Tamanho
particles-speed = Velocidade
particles-trigger = Gatilho
particles-trigger-continuous = Contínuo
particles-turbulence = Turbulência
particles-turbulence-drift = Deriva da turbulência
particles-turbulence-scale = Escala da turbulência
particles-turbulence-strength = Força da turbulência
    .description = Com que força a turbulência à deriva empurra as partículas
particles-width = Largura
particles-preset-fountain = Fonte
particles-preset-snowfall = Nevasca
particles-preset-embers = Brasas
particles-preset-starburst = Explosão estelar
particles-preset-swarm = Enxame

## pass- — Passadas de análise

pass-acoustic-body = Cada faixa é decodificada e descrita pelo { $model }, para que faixas semelhantes possam ser encontradas e embaralhadas juntas. { $lands }
pass-acoustic-lands-database = As descrições ficam no banco de dados da biblioteca; os arquivos não são tocados.
pass-acoustic-lands-tags = As descrições são gravadas nas tags dos arquivos, além do banco de dados da biblioteca.
pass-acoustic-no-weights = { $model } ainda não foi baixado, então não há com o que descrever as faixas. Baixe-o, ou escolha um arquivo de pesos seu, na página Modelos de ML.
pass-acoustic-title =
    { $count ->
        [one] Analisar { $count } faixa?
        [many] Analisar { $count } de faixas?
       *[other] Analisar { $count } faixas?
    }
pass-analyze = Analisar
pass-estimate-at = { $estimate } com { $workers_phrase }.
pass-estimate-button = Estimar
pass-estimating = Estimando...
pass-measure = Medir
pass-no-estimate = Nada rodou nesta máquina ainda, então não há estimativa. Estimar cronometra algumas faixas e calcula o resto a partir delas.
pass-replaygain-body = Cada arquivo é decodificado e medido para tocar no loudness em que foi masterizado. Os álbuns são medidos inteiros quando falta o ganho em todas as suas faixas. { $lands }
pass-replaygain-lands-database = Os ganhos ficam no banco de dados da biblioteca; os arquivos não são tocados.
pass-replaygain-lands-tags = Os ganhos são gravados nas tags dos arquivos.
pass-replaygain-title =
    { $count ->
        [one] Medir { $count } faixa?
        [many] Medir { $count } de faixas?
       *[other] Medir { $count } faixas?
    }
pass-tempo-body = Cada faixa sem andamento nas tags é decodificada e tem a batida medida. Os andamentos ficam no banco de dados da biblioteca; os arquivos não são tocados.
pass-tempo-retry-body = As faixas cuja batida não pôde ser medida da última vez são tentadas de novo.
pass-tempo-retry-title =
    { $count ->
        [one] Ouvir de novo { $count } faixa recusada?
        [many] Ouvir de novo { $count } de faixas recusadas?
       *[other] Ouvir de novo { $count } faixas recusadas?
    }
pass-tempo-title =
    { $count ->
        [one] Descobrir o andamento de { $count } faixa?
        [many] Descobrir o andamento de { $count } de faixas?
       *[other] Descobrir o andamento de { $count } faixas?
    }
pass-timing = Cronometrando algumas faixas...
pass-timing-failed = Não foi possível cronometrar esta biblioteca: { $error }
pass-fill = Preencher
pass-sortnames-body = Cada artista é buscado no MusicBrainz pela grafia latina sob a qual é ordenado. O serviço permite uma requisição por segundo, o que define o ritmo. As respostas vão para o banco de dados da biblioteca; os arquivos nunca são tocados.
pass-sortnames-scope-all = Buscar também nomes que já são ordenados em alfabeto latino
pass-romanize = Romanizar
pass-romanize-body = Nomes em japonês, chinês e coreano ganham uma leitura latina para ordenar e buscar. As leituras vão para o banco de dados da biblioteca; os arquivos não são tocados.
pass-romanize-title =
    { $count ->
        [one] Passar { $count } nome para letras latinas?
        [many] Passar { $count } de nomes para letras latinas?
       *[other] Passar { $count } nomes para letras latinas?
    }
pass-romanize-skips-kanji = { $kanji } de { $total } valores são kanji e serão ignorados até que o dicionário japonês seja instalado. Baixe-o em Configurações > Biblioteca.
pass-sortnames-title =
    { $count ->
        [one] Procurar { $count } artista?
        [many] Procurar { $count } de artistas?
       *[other] Procurar { $count } artistas?
    }
pass-workers = Threads
    .description = Quantas faixas são processadas ao mesmo tempo; mais termina antes, mas pesa mais no computador

## picker- — Seletores

picker-no-matches = Nenhum resultado
    .description = Aparece quando a busca oculta todas as entradas
picker-choose-folder = Escolher uma pasta

## playback- — Controles de reprodução

playback-item-previous = Anterior
playback-item-seek-back = Voltar
playback-item-play = Tocar
playback-item-seek-forward = Avançar
playback-item-next = Próxima
playback-item-stop = Parar
playback-item-volume = Volume
playback-item-loop = Repetir
playback-item-shuffle = Aleatório
playback-item-continue = Continuar
playback-item-crossfade = Crossfade
playback-item-random = Sorteio
playback-item-stop-after = Parar após
playback-item-ab-repeat = Repetição A-B
playback-item-favourite = Favorito
playback-item-rating = Avaliação
playback-sleep-15 = Parar em 15 minutos
playback-sleep-30 = Parar em 30 minutos
playback-sleep-60 = Parar em uma hora
playback-sleep-90 = Parar em 90 minutos
playback-sleep-off = Sem timer de desligamento
playback-sleep-off-remaining = Cancelar o timer (faltam { $minutes } min)
playback-sleep-tip = Timer de desligamento
playback-sleep-tip-remaining = Timer de desligamento, faltam { $minutes } min
playback-buttons = Botões
    .description = Arraste ao longo da barra para reordenar; arraste entre as linhas, ou use o x e o mais de um chip, para ocultar e mostrar
playback-continue-down-list = Continuar tocando, descendo a lista
playback-continue-off = Continuar tocando desligado
playback-continue-weighted = Continuar tocando, nunca tocadas primeiro
playback-crossfade-inside-albums = Dentro de álbuns
playback-crossfade-off = Crossfade desligado
playback-crossfade-tip = Crossfade de { $length }
playback-highlight-circle = Círculo
playback-highlight-square = Quadrado
playback-hold-draw = { $tip }. Segure para escolher o sorteio
playback-hold-length = { $tip }. Segure para escolher a duração
playback-ab-clear = Limpar A-B
playback-ab-set-a = Definir A
playback-ab-set-b = Definir B
playback-ab-tip-a = A em { $a }. Pressione de novo para marcar B
playback-ab-tip-looping = Repetindo de { $a } a { $b }
playback-ab-tip-off = Marque o início do trecho a repetir
playback-hold-order = { $tip }. Segure para escolher a ordem
playback-loop-off = Repetição desligada
playback-loop-queue = Repetir a fila
playback-loop-track = Repetir esta faixa
playback-menu-ab-repeat = Botão de repetição A-B
playback-menu-continue = Botão de continuar
playback-menu-crossfade = Botão de crossfade
playback-menu-favourite = Botão de favorito
playback-menu-random = Botão de sorteio
playback-menu-rating = Estrelas de avaliação
playback-menu-stop = Botão de parar
playback-menu-stop-after = Botão de parar após
playback-menu-volume = Botão de volume
playback-pause = Pausar
playback-play-highlight = Destaque do tocar
    .description = O preenchimento de destaque do botão de tocar: um círculo, um quadrado suave ou nenhum
playback-random-tip-random = Tocar uma faixa aleatória
playback-random-tip-similar = Tocar uma faixa parecida com esta
playback-seek-back-tip = Voltar 10 segundos
playback-seek-forward-tip = Avançar 10 segundos
playback-shuffle-off = Aleatório desligado
playback-shuffle-on = Aleatório ligado, ordem { $order }
playback-stop-after-armed = Parar após esta faixa, armado
playback-stop-after-tip = Parar após esta faixa
playback-stop-tip = Parar e descarregar a faixa
playback-volume-tip-muted = Ativar som, { $percent }%. Botão direito para o controle
playback-volume-tip-unmuted = Silenciar, { $percent }%. Botão direito para o controle
playback-preset-minimal = Mínimo
playback-preset-practice = Prática
playback-preset-discovery = Descoberta

## player- — Player

player-stream-refused = Uma faixa foi pulada: { $reason }
player-stream-unreachable = Não foi possível acessar { $name }: { $reason }

## playlist- — Criar playlist

playlist-create-not-savable = Dê um nome à playlist para salvá-la
playlist-create-placeholder = Nome da playlist
playlist-create-rename-title = Renomear playlist
playlist-create-title = Nova playlist
playlist-create-window-title = zyv - { $verb }

## playlists- — Painel de playlists

playlists-art-description = O bloco de capa dos títulos expandidos
playlists-line-height-description = Uma linha de título; ela é desenhada dentro das linhas que o bloco já tem, então encolher uma linha abre espaço em vez de aumentar o bloco
playlists-meta-line = Linha de dados
playlists-meta-line-description = O que a segunda linha abaixo mostra, do mesmo jeito
playlists-name-line = Linha do nome
playlists-name-line-description = O que a primeira linha do título mostra, da esquerda para a direita; um espaçador ou uma divisória separa os lados
playlists-columns = Quais colunas de faixa aparecem ao lado do título
playlists-delete = Excluir playlist
playlists-edit-query = Editar consulta...
playlists-empty = Ainda não há playlists; adicione faixas ou use Nova playlist
playlists-export-tooltip = Exportar playlist
playlists-export-failed = Não foi possível salvar o arquivo: { $reason }
playlists-headings = Títulos
    .description = A aparência dos títulos das playlists
playlists-import-tooltip = Importar playlist
playlists-import = Importar playlist...
playlists-imported-fallback = Importada
playlists-new = Nova playlist...
playlists-new-smart = Nova playlist inteligente...
playlists-refuse-drag-out = As faixas de uma playlist inteligente não podem ser arrastadas para fora
playlists-refuse-edit-query = Edite a consulta para mudar o que uma playlist inteligente contém
playlists-refuse-smart-source = Uma playlist inteligente tira as faixas da sua consulta
playlists-remove =
    { $count ->
        [one] Remover da playlist
        [many] Remover { $count } da playlist
       *[other] Remover { $count } da playlist
    }
playlists-rename = Renomear...
playlists-reverse-tooltip = Inverter a ordem
playlists-title = Playlists
playlists-preset-albums = Álbuns
playlists-preset-classic = Clássico
playlists-preset-covers = Capas
playlists-preset-minimal = Mínimo

## plugin- — Plugins

plugin-action-run = Executar
plugin-action-done = { $action } concluída
plugin-action-failed = { $action } falhou
plugin-action-stopped = { $action } interrompida
plugin-action-show-in-folder = Mostrar na pasta
plugin-action-open-link = Abrir link
plugin-action-by-client = { $action }, executada por um cliente MCP

## position- — Posição

position-bound-streaming = Indisponível durante o streaming

## preset- — Predefinições

preset-save = Salvar predefinição
preset-save-name = Nome da predefinição
preset-save-replaces = Substitui a predefinição que este espaço de trabalho já chama de { $name }
preset-save-hint-after = para salvar
preset-back-from = Adicione-a de novo em
preset-back-add-panel = Adicionar painel
preset-back-then = e depois
preset-back-presets = Predefinições
preset-back-tail = em qualquer menu de painel. As predefinições pertencem só a este espaço de trabalho; outro espaço de trabalho não as terá.
preset-back-tail-global = em qualquer menu de painel. As predefinições globais aparecem em todos os espaços de trabalho.
preset-group-builtin = Embutidas
preset-group-global = Globais
preset-group-workspace = Este espaço de trabalho
preset-group-other = De { $workspace }
preset-none-for-kind = Ainda não há predefinições para este painel
preset-reset = Redefinir
preset-save-scope = Salvar em
    .description = Predefinições globais aparecem em todos os espaços de trabalho e levam seus shaders junto
preset-scope-workspace = Este espaço de trabalho
preset-scope-global = Global
preset-save-replaces-global = Substitui a predefinição global já chamada { $name }

## query- — Busca dos painéis

query-search = Buscar
query-search-box = Caixa de busca
    .description = Mostra a caixa de busca; a consulta só vale enquanto ela aparece
query-source = Origem da busca
    .description = Segue a consulta compartilhada, filtra pela caixa própria deste painel ou mostra o que outro painel tem selecionado
query-source-shared = Compartilhada
query-source-own = Própria
query-source-selection = Seleção
query-show-search-box = Mostrar caixa de busca
    .description = Mostra a caixa de busca própria do painel
query-own-query = Consulta própria
query-shared-query = Consulta compartilhada

## queue- — Fila

queue-clear = Limpar a fila
queue-empty = A fila está vazia
queue-headings = Títulos
    .description = A aparência dos títulos da fila
queue-play-now = Tocar agora
    .description = Toca esta entrada agora
queue-remove =
    { $count ->
        [one] Remover da fila
        [many] Remover { $count } da fila
       *[other] Remover { $count } da fila
    }
queue-title = Fila
queue-preset-albums = Álbuns
queue-preset-detailed = Detalhada
queue-widget-always-modal = Sempre abrir como modal
    .description = Abre a fila em uma janela modal toda vez, em vez de pular para um painel de fila já aberto
queue-widget-clear-queue = Limpar a fila
queue-widget-more = +{ $count }
queue-widget-open-on-click = Abrir a fila ao clicar
    .description = Clique no widget para pular para um painel de fila aberto, ou abrir a fila em uma janela quando não houver nenhum
queue-widget-section-click = Clique
queue-widget-title = Widget de fila
queue-widget-up-next = A seguir

## quick- — Reprodução rápida

quick-play-comfortable-rows = Linhas espaçosas
    .description = Dar mais altura a cada resultado
quick-play-cover = Capa
    .description = Mostrar uma miniatura da capa à esquerda de cada resultado
quick-play-duration = Duração
    .description = Mostrar a duração de cada resultado à direita
quick-play-search-placeholder = Buscar na biblioteca
quick-play-subtitle = Subtítulo
    .description = Mostrar o artista e o álbum abaixo de cada resultado
quick-play-syntax-absent = Linhas sem nenhum valor
    .example = -year
quick-play-syntax-exclude = Tudo menos as correspondências
    .example = -genre:rock
quick-play-syntax-field = Fixa um campo; use aspas num valor com espaços
    .example = artist:"Cobalt Fox"
quick-play-syntax-free = Busca no título, artista, artista do álbum, álbum ou gênero
    .example = cobalt fox
quick-play-syntax-numeric = Compara um número; plays:0 e added:<90d funcionam do mesmo jeito
    .example = rating:>=4
quick-play-syntax-title = Sintaxe de busca
quick-play-syntax-year = Dígitos, então um prefixo pega a década inteira
    .example = year:199
quick-play-tag-album = Álbum
quick-play-tag-artist = Artista

## route- — Rotas de sinais

route-header = Rota
route-signal = Sinal
    .description = Qual sinal compartilhado esta rota segue; ajustá-lo aqui ajusta todas as rotas que o usam
route-new-signal = Novo sinal
route-shared-note = Compartilhado por todas as rotas deste sinal
route-signal-gone = O sinal desta rota não existe mais; o controle mantém o valor do seu deslizante até que outro seja escolhido acima.
route-range-note = Faixa só para este parâmetro
route-quiet = Silêncio
    .description = O que o controle marca no silêncio, em proporção ao próprio ajuste
route-loud = Alto
    .description = O que marca com o sinal no máximo; 100% é o valor do próprio deslizante, abaixo de Silêncio modula para baixo
route-slot = Entrada
    .description = Qual das dezesseis entradas de sinal do shader esta rota preenche
route-slot-quiet-description = O que a entrada marca no silêncio
route-slot-loud-description = O que ela marca com o sinal no máximo; abaixo de Silêncio, a entrada corre ao contrário
route-slot-signal-description = Qual sinal compartilhado esta rota segue
route-slot-signal-gone = O sinal desta rota não existe mais; a entrada marca zero até que outro seja escolhido.
route-add = Adicionar rota
    .description = Vincula esta entrada a um sinal
route-unrouted = Sem rota
route-nothing-routed = Nenhuma rota: cada entrada lê zero até que uma rota lhe dê um sinal. Um shader pode nomear suas entradas com comentários `// @slot 0: bass`, e os nomes aparecem aqui.
route-all-slots-routed = As dezesseis entradas têm rota. Aponte uma para outro lugar ou exclua-a para adicionar outra.
route-pick-slot = Escolha uma entrada
route-pick-signal = Escolha um sinal
route-no-signal = sem sinal
route-no-signals-yet = Ainda não há sinais para seguir. Crie um e ele aparece aqui; até lá, a entrada marca zero.
route-open-signals = Abrir sinais
route-create-signal = Criar novo sinal

## search- — Busca avançada

search-seed-caption = { $source }: { $count }
search-window-title = zyv - Busca avançada
search-chips-below = Abaixo
search-chips-inline = Na linha
search-filter-chips = Chips de filtro
search-placeholder = Buscar na biblioteca

## seek- — Barra de progresso

seek-item-elapsed = Decorrido
seek-item-strip = Barra
seek-item-ending = Final
seek-item-duration = Duração
seek-ending = Final
    .description = Contagem regressiva do tempo restante ou a duração completa
seek-ending-remaining = Restante
seek-ending-total = Total
seek-playhead = Cursor
    .description = Ocupa toda a altura da barra, acompanha a linha ou fica oculto
seek-playhead-full = Inteiro
seek-playhead-line = Linha
seek-playhead-max-height = Altura máxima do cursor
    .description = Limita o marcador completo, centralizado na linha; 0 preenche o painel
seek-playhead-off = Desligado
seek-playhead-width = Largura do cursor
    .description = A largura do marcador de posição em movimento
seek-rounding = Arredondamento
    .description = O raio dos cantos da linha, até uma pílula com metade da espessura
seek-scrobble-marker = Marca de scrobble
    .description = Uma linha fina onde a faixa conta como enviada ao Last.fm
seek-bookmarks = Marcadores
    .description = Os marcadores da faixa tocando como setas sob a linha: clique em um para pular até lá, clique direito para editá-lo
seek-show-timings = Mostrar tempos
seek-dash-length = Comprimento do traço
    .description = O comprimento do traço do trecho inicial, com um espaço do mesmo tamanho depois
seek-lead-in = Margem do buffer
    .description = Como é desenhada a parte do buffer de uma estação que ainda não encheu, o trecho à esquerda da fita
seek-lead-in-dashed = Tracejada
seek-lead-in-faint = Suave
seek-lead-in-hidden = Oculta
seek-lead-in-sweep = Varredura da margem
    .description = Um degradê que percorre a parte ainda não preenchida, como o de uma barra de carregamento
seek-section-live = Ao vivo
seek-thickness = Espessura
    .description = A altura da linha da faixa
seek-preset-hairline = Traço fino
seek-preset-stacked = Empilhado
seek-preset-pill = Pílula

## settings- — Janela de configurações e suas páginas

settings-language = Idioma
    .description = O idioma de todas as janelas, menus e mensagens
    .keywords = idioma língua tradução região
settings-language-system = (Idioma do sistema)
settings-language-search = Buscar idiomas
    .description = Digite para restringir a lista de idiomas
settings-window-title = zyv - Configurações
settings-search-no-matches = Nada corresponde a "{ $text }"
    .description = Aparece quando nenhuma configuração corresponde à busca
settings-search-scope = Buscar só na página aberta
    .description = Limita a busca à página que está aberta
settings-page-appearance = Aparência
settings-page-application = Aplicativo
settings-page-audio = Áudio
settings-page-development = Desenvolvimento
settings-page-integrations = Integrações
settings-page-keymap = Atalhos de teclado
settings-page-library = Biblioteca
settings-page-mcp = MCP
settings-page-ml-models = Modelos de ML
settings-page-playback = Reprodução
settings-page-plugins = Plugins
settings-page-providers = Provedores
settings-page-radio = Rádio
settings-page-shader = Shader
settings-page-storage = Armazenamento
settings-page-workspace = Espaço de trabalho
settings-appearance-backdrop-all-windows = Todas as janelas
    .description = Deixa o fundo aparecer também através das janelas secundárias, não só da principal
settings-appearance-backdrop-strength = Intensidade do fundo
    .description = O quanto o papel de parede da área de trabalho aparece atrás dos painéis
settings-appearance-milkdrop-beat-sensitivity = Sensibilidade à batida
    .description = A facilidade com que o fundo percebe uma batida; valores altos reagem a batidas mais suaves
settings-appearance-milkdrop-color = Cor
    .description = De onde o fundo tira as cores: a predefinição, o tema, a paleta ou a capa que está tocando
settings-appearance-milkdrop-duration = Duração da predefinição
    .description = Quanto tempo cada predefinição fica antes de o fundo passar para a próxima
settings-appearance-milkdrop-enabled = Fundo Milkdrop
    .description = Desenha um visual do Milkdrop atrás da janela inteira enquanto a música toca
settings-appearance-milkdrop-error-title = Não foi possível iniciar o fundo Milkdrop
settings-appearance-milkdrop-fade-duration = Tempo de transição
    .description = Quanto tempo o fundo leva para sumir ao pausar ou parar e para voltar ao tocar
settings-appearance-milkdrop-flip-horizontal = Espelhar na horizontal
    .description = Espelha o fundo da esquerda para a direita
settings-appearance-milkdrop-flip-vertical = Espelhar na vertical
    .description = Espelha o fundo de cima para baixo
settings-appearance-milkdrop-fps = Taxa de quadros
    .description = Quantos quadros por segundo o fundo desenha; taxas menores custam menos
    .keywords = quadros fps fluidez taxa
settings-appearance-milkdrop-hard-cuts = Cortes secos
    .description = Deixa uma batida forte trocar direto para a próxima predefinição
settings-appearance-milkdrop-idle = Quando ocioso
    .description = O que o fundo faz enquanto a reprodução está pausada ou parada
settings-appearance-milkdrop-locked = Travar predefinição
    .description = Fica na predefinição atual em vez de passar para a próxima
settings-appearance-milkdrop-preset = Predefinição
    .description = A predefinição que o fundo mostra agora; escolha outra ou marque-a como favorita
settings-appearance-milkdrop-rotation = Rotação
    .description = Quais predefinições Próxima, Anterior e a troca temporizada percorrem
settings-appearance-milkdrop-scale = Escala de renderização
    .description = A resolução em que o fundo é renderizado, em proporção à janela; menor é mais leve
settings-appearance-milkdrop-strength = Intensidade
    .description = O quão opaco o fundo é sobre o fundo da janela
settings-appearance-border = Borda
    .description = A largura de borda que todo painel herda, por lado
settings-appearance-chrome-side = Lado dos botões da janela
    .description = Em qual ponta da barra de título própria do zyv ficam os botões; desenhada onde o compositor se recusa a decorar uma janela e nas janelas secundárias sem moldura
settings-appearance-chrome-side-left = Esquerda
    .description = Põe os botões da janela na ponta esquerda da barra de título
settings-appearance-chrome-side-right = Direita
    .description = Põe os botões da janela na ponta direita da barra de título
settings-appearance-chrome-style = Estilo dos botões da janela
    .description = Como os botões da barra de título própria do zyv são desenhados; desenhada onde o compositor se recusa a decorar uma janela e nas janelas secundárias sem moldura
settings-appearance-cjk-fonts-note = Textos em chinês, japonês e coreano usam uma fonte lenta como reserva. Instale um pacote de fontes CJK: fonts-noto-cjk no Debian e Ubuntu, google-noto-sans-cjk-fonts no Fedora, noto-fonts-cjk no Arch, noto-sans-cjk-fonts no openSUSE
settings-appearance-cjk-fonts-title = Nenhuma fonte CJK de peso normal encontrada
settings-appearance-colors-locked-note = O tema pela música está ligado, então a faixa que está tocando define estas cores e a exportação as salva. Desligue-o acima para editá-las
settings-appearance-design-mode = Modo de design
    .description = Destrava o layout para que os painéis possam ser movidos, divididos e reorganizados
settings-appearance-font = Fonte
    .description = A fonte de todo o texto do programa
settings-appearance-font-size = Tamanho da fonte
    .description = O tamanho base do texto a partir do qual toda janela é escalada
    .keywords = texto escala zoom tamanho letra
settings-appearance-hide-menubar = Ocultar barra de menus
    .description = Oculta a barra de menus; pressione Alt para trazê-la de volta
settings-appearance-inverse-from-dark = Inverso do tema escuro
    .description = Deriva a paleta deste tema das cores do tema escuro
settings-appearance-inverse-from-light = Inverso do tema claro
    .description = Deriva a paleta deste tema das cores do tema claro
settings-appearance-keep-theme = Manter o tema
    .description = Não deixa o tema pela música alternar entre o tema claro e o escuro
settings-appearance-margin = Margem
    .description = O espaço que todo painel mantém fora da moldura, por lado
settings-appearance-os-decorations = Decorações do sistema
    .description = Usa a barra de título e a moldura de janela da própria área de trabalho
settings-appearance-bare-child-windows = Janelas secundárias sem moldura
    .description = Abre janelas secundárias, como as configurações e os painéis destacados, sem barra de título
settings-appearance-child-titlebar = Barra de título das janelas secundárias
    .description = Dá às janelas secundárias sem moldura uma barra de título fina com botão de fechar
settings-appearance-padding = Preenchimento
    .description = O espaço que todo painel mantém entre a moldura e o conteúdo, por lado
settings-appearance-palette-export = Exportar
    .description = Salva as cores mostradas aqui em um arquivo de paleta
settings-appearance-palette-import = Importar
    .description = Carrega um arquivo de paleta no tema em edição
settings-appearance-panel-seams = Emendas dos painéis
    .description = Desenha divisórias finas entre painéis vizinhos
settings-appearance-resize-border = Borda de redimensionamento
    .description = Permite redimensionar janelas sem moldura arrastando as bordas
settings-appearance-rounding = Arredondamento
    .description = O quão arredondados são os cantos de cada painel
settings-appearance-section-colors = Cores
    .description = A paleta do tema em uso, cor por cor
settings-appearance-section-frame = Moldura
    .description = Margens, preenchimento, bordas e arredondamento que todo painel herda
settings-appearance-section-interface = Interface
    .description = Menus, botões da janela e barras de título
settings-appearance-section-milkdrop = Fundo Milkdrop
    .description = Um visual do Milkdrop desenhado atrás do programa inteiro enquanto a música toca
settings-appearance-section-theming = Temas
    .description = Claro ou escuro, e se a capa que está tocando tinge as cores
settings-appearance-section-transparency = Transparência
    .description = O quanto da área de trabalho aparece através da janela
settings-appearance-section-typography = Tipografia
    .description = A fonte e o tamanho do texto do programa inteiro
settings-appearance-slider-knob = Botão do controle
    .description = Mostra um botão redondo nos controles deslizantes
settings-appearance-slider-rounding = Arredondamento do controle
    .description = O quão arredondadas são as pontas das trilhas dos controles deslizantes
settings-appearance-song-theming = Tema pela música
    .description = Tinge as cores de destaque a partir da capa da faixa que está tocando
settings-appearance-surface-opacity = Opacidade da superfície
    .description = O quão opacas são as superfícies dos painéis
settings-appearance-theme = Tema
    .description = Escuro, claro ou seguir o sistema. A paleta que o aplicativo exibe é a que o editor de cores altera
    .keywords = escuro claro modo cores tema
settings-appearance-theme-dark = Escuro
    .description = Sempre usa a paleta escura
settings-appearance-theme-light = Claro
    .description = Sempre usa a paleta clara
settings-appearance-theme-system = Sistema
    .description = Segue a configuração clara ou escura da área de trabalho
settings-application-check-updates = Verificar atualizações
    .description = Procura uma nova versão do zyv ao iniciar
settings-application-prerelease-updates = Incluir versões candidatas
    .description = Oferece as versões candidatas, prévias publicadas antes de um lançamento para testes; uma versão candidata sempre vê a próxima de qualquer forma
settings-application-download-updates = Baixar atualizações
    .description = Baixa uma nova versão em segundo plano para que fique pronta para instalar
settings-application-enable-ai = Ativar recursos de IA
    .description = Liga o suporte a MCP e os downloads de modelos; as páginas deles entram na barra lateral
settings-application-lock-panel-resize = Travar tamanho dos painéis
    .description = Impede que as emendas entre painéis sejam arrastadas
settings-application-menu-entry = Entrada no menu de aplicativos
    .description = Um atalho e associações de arquivo para esta AppImage, sempre apontando para onde o arquivo estiver
settings-application-portable-copying = Copiando dados...
    .description = Aparece enquanto os dados passam entre a pasta portátil e a de sempre
settings-application-portable-mode = Modo portátil
    .description = Guarda configurações, biblioteca e caches em uma pasta zyv-data ao lado do executável, para que o player se mude com seus dados. Desligar volta à pasta do sistema e deixa a zyv-data onde está
settings-application-portable-not-writable = A pasta do aplicativo não permite gravação
    .description = Aparece quando o modo portátil não pode ser ligado porque a pasta do programa é somente leitura
settings-application-portable-restart-note = Vale a partir da próxima execução; esta continua na pasta atual
settings-application-remain-in-tray = Ficar na bandeja
    .description = Fechar a janela mantém o zyv tocando na bandeja do sistema
settings-application-mini-on-top = Player mini no topo
    .description = Mantém o player mini acima das outras janelas
settings-application-section-ai = IA
    .description = Suporte a MCP e downloads de modelos
settings-application-section-control-socket = Socket de controle
    .description = O socket local que outros programas usam para controlar o zyv
settings-application-section-data = Dados
    .description = Onde o zyv guarda as configurações e a biblioteca
settings-application-section-desktop = Área de trabalho
    .description = Como esta AppImage se integra à área de trabalho
settings-application-section-layout = Layout
    .description = Como os painéis do layout se comportam
settings-application-section-startup = Inicialização
    .description = O que o zyv verifica ao iniciar
settings-application-section-window = Janela
    .description = Como a janela principal e a mini se comportam
settings-application-socket-path = Caminho do socket
    .description = O caminho do socket de controle; outros programas se conectam aqui para controlar o zyv
settings-audio-broadcast-bitrate = Taxa de bits
    .description = O quanto o codificador MP3 gasta por segundo de transmissão
settings-audio-broadcast-enable = Transmitir para o Icecast
    .description = Envia o que está tocando a um servidor Icecast como transmissão ao vivo
settings-audio-broadcast-host-placeholder = host do icecast
settings-audio-broadcast-login = Login da fonte
    .description = O usuário e a senha de fonte que o servidor espera
settings-audio-broadcast-mount = Ponto de montagem
    .description = O ponto de montagem que os ouvintes sintonizam e o nome que a transmissão anuncia
settings-audio-broadcast-name-placeholder = Nome da transmissão
settings-audio-broadcast-password-placeholder = Senha da fonte
settings-audio-broadcast-port-invalid = { $text } não é um número de porta de 0 a 65535, então o servidor é acessado pela 8000
settings-audio-broadcast-server = Servidor
    .description = O nome do host e a porta do servidor Icecast
settings-audio-broadcast-user-placeholder = source
settings-audio-crossfade = Crossfade
    .description = Quanto tempo uma faixa leva para se fundir com a próxima; zero toca sem intervalos
settings-audio-equalizer-note = Molde o som com as bandas do equalizador, dos graves aos agudos
settings-audio-exclusive-mode = Modo exclusivo
    .description = Reserva o dispositivo de saída só para o zyv, para que nada mais misture ou reamostre o som
settings-audio-fade-inside-albums = Crossfade dentro de álbuns
    .description = Faz crossfade também entre faixas do mesmo álbum, em vez de tocá-las sem intervalos
    .keywords = crossfade transição sem intervalos mixagem
settings-audio-open-equalizer = Abrir equalizador
    .description = Abre a janela do equalizador
settings-audio-output-buffer = Buffer de saída
    .description = Quanto áudio fica na fila do dispositivo; buffers maiores evitam falhas, menores respondem antes
settings-audio-output-buffer-default = Padrão (10 ms)
    .description = Deixa a saída usar o período habitual de 10 ms
settings-audio-output-device = Dispositivo
    .description = O dispositivo pelo qual o zyv toca
    .description-default = O padrão do sistema segue o que estiver configurado na área de trabalho
    .description-linux = O modo exclusivo reserva uma placa direto do kernel, então a lista mostra placas de som, e não as saídas da área de trabalho. Bluetooth e outros dispositivos do servidor de som não têm placa para reservar e só aparecem com o exclusivo desligado
    .description-other = A saída exclusiva precisa de acesso direto a uma placa de som, o que este sistema não oferece; a lista mostra as saídas da área de trabalho
settings-audio-output-device-system-default = Padrão do sistema
    .description = Toca pelo dispositivo que estiver configurado na área de trabalho
settings-audio-output-experimental-badge = Experimental
    .description = Marca uma opção de saída que pode não funcionar em todos os dispositivos
settings-audio-output-experimental-tooltip = Esta opção ainda é experimental e pode não funcionar com todos os dispositivos
settings-audio-output-format = Formato de saída
    .description = O formato de amostra enviado ao dispositivo
settings-audio-output-format-f32 = Ponto flutuante de 32 bits
settings-audio-output-format-s16 = Inteiro de 16 bits
settings-audio-output-format-s32 = Inteiro de 32 bits
settings-audio-output-format-widest = O mais amplo que o dispositivo aceitar
settings-audio-output-issue-tooltip = A saída relatou um problema; veja o status acima
settings-audio-output-mode-exclusive = Exclusivo
settings-audio-output-mode-shared = Compartilhado
settings-audio-output-not-built = Indisponível nesta compilação
    .description = Aparece quando esta compilação do zyv não tem suporte à saída escolhida
settings-audio-output-rate-follow = Seguir o arquivo
    .description = Envia cada faixa na própria taxa de amostragem, sem reamostragem
settings-audio-output-sample-rate = Taxa de amostragem
    .description = A taxa em que o dispositivo roda; faixas em outras taxas são reamostradas para ela
settings-audio-output-status-error-hint = Escolha outro dispositivo ou desligue o modo exclusivo
settings-audio-output-status-error-title = Sem saída
settings-audio-output-status-idle-hint = A saída abre quando a reprodução começa
settings-audio-output-status-idle-title = Nada tocando
settings-audio-replaygain-level-by = Nivelar por
    .description = Equilibra o loudness por faixa, por álbum ou de jeito nenhum
settings-audio-replaygain-measure-missing-button = Medir as que faltam
    .description = Mede as faixas que ainda não têm valores de ReplayGain
settings-audio-replaygain-measure-new = Medir arquivos novos
    .description = Mede o loudness dos arquivos conforme entram na biblioteca
settings-audio-replaygain-measuring-progress = Medindo { $done } de { $total }
    .description = Até onde a medição de loudness chegou
settings-audio-replaygain-measuring-start = Iniciando a medição...
    .description = Aparece enquanto a medição conta as faixas a medir
settings-audio-replaygain-mode-album = Álbum
settings-audio-replaygain-mode-off = Desligado
settings-audio-replaygain-mode-track = Faixa
settings-audio-replaygain-preamp = Pré-amplificação
    .description = Ganho extra somado ao ajuste do ReplayGain
    .keywords = ganho loudness volume reforço
settings-audio-replaygain-save = Salvar ganhos medidos
    .description = Para onde vão os ganhos medidos: o banco de dados da biblioteca ou as tags dos próprios arquivos
settings-audio-replaygain-status-measured = Todas as { $total } faixas têm ganho; { $measured } foram medidas
settings-audio-replaygain-status-tagged = Todas as { $total } faixas têm ganho vindo das tags
settings-audio-replaygain-untagged = Arquivos sem tags
    .description = O ganho aplicado às faixas sem valores de ReplayGain
settings-audio-section-broadcast = Transmissão
    .description = Transmite o que está tocando para um servidor Icecast
settings-audio-section-equalizer = Equalizador
    .description = Ajuste de tonalidade nas bandas de frequência
settings-audio-section-output = Saída
    .description = O dispositivo, o formato e a taxa pelos quais o zyv toca
settings-audio-section-playback = Reprodução
    .description = Transporte, crossfade e reprodução sem intervalos
settings-audio-section-replaygain = ReplayGain
    .description = Nivelamento de loudness a partir de ganhos medidos
settings-audio-transport = Transporte
    .description = Toque, pause, avance e escolha uma faixa aleatória daqui
settings-integrations-discord-enable = Ativar Rich Presence
    .description = Mostra o que você está ouvindo no seu perfil do Discord
settings-integrations-discord-first-line = Primeira linha
    .description = O padrão da primeira linha do status, como o título
settings-integrations-discord-hover-line = Dica da capa
    .description = O padrão do texto que aparece ao passar o ponteiro sobre a capa
settings-integrations-discord-line-off = Vazio, então o cartão omite esta linha
settings-integrations-discord-line-preview = Prévia: { $line }
    .description = Como a linha fica com a faixa que está tocando
settings-integrations-discord-second-line = Segunda linha
    .description = O padrão da segunda linha do status, como o artista e o álbum
settings-integrations-discord-show-lastfm = Mostrar botão do Last.fm
    .description = Adiciona um botão com link para a faixa no Last.fm
settings-integrations-discord-show-youtube = Mostrar botão do YouTube
    .description = Adiciona um botão que busca a faixa no YouTube
settings-integrations-discord-status-line = Linha de status
settings-integrations-discord-status-line-app = Nome do aplicativo
settings-integrations-discord-status-line-first = Primeira linha
settings-integrations-discord-status-line-second = Segunda linha
settings-integrations-ffmpeg-binary = Executável do FFmpeg
    .description = O programa ffmpeg usado para converter faixas; deixe vazio para usar o que estiver no PATH
settings-integrations-ffmpeg-fail-note = Confira o caminho ou instale o ffmpeg pelos pacotes da sua distribuição
settings-integrations-ffmpeg-fail-title = O ffmpeg não rodou
settings-integrations-ffmpeg-missing-note = Converter faixas exige o ffmpeg. Instale-o pelos pacotes da sua distribuição ou informe o caminho acima
settings-integrations-ffmpeg-missing-note-flatpak = Converter faixas exige o ffmpeg. Coloque um executável do ffmpeg na pasta de dados do zyv e informe o caminho acima
settings-integrations-ffmpeg-missing-title = O ffmpeg não está instalado
settings-integrations-ffmpeg-ok-note = O ffmpeg funciona; as faixas podem ser convertidas
settings-integrations-ffmpeg-reveal = Mostrar pasta de dados
    .description = Abre a pasta de dados do zyv, onde vai um executável do ffmpeg incluído
settings-integrations-ffmpeg-test = Testar
    .description = Roda o executável do ffmpeg uma vez para conferir se funciona
settings-integrations-lastfm-api-key-row = Chave de API
    .description = A chave de API do seu próprio aplicativo do Last.fm, usada no lugar da embutida
settings-integrations-lastfm-hearts =
    { $n ->
        [one] { $n } coração
        [many] { $n } de corações
       *[other] { $n } corações
    }
    .description = Uma contagem de faixas curtidas
settings-integrations-lastfm-import-loved = Importar faixas curtidas
    .description = Marca como favoritas na biblioteca as faixas que você curtiu no Last.fm
settings-integrations-lastfm-import-plays = Importar contagens de reprodução
    .description = Acrescenta suas contagens de reprodução do Last.fm ao histórico de audições da biblioteca
settings-integrations-lastfm-import-plays-button = Importar reproduções
    .description = Começa a importar as contagens de reprodução do Last.fm
settings-integrations-lastfm-intro-builtin = Conecte sua conta do Last.fm: autorize o zyv no navegador e as faixas tocadas viram scrobbles
    .description = Como funciona a conexão com o Last.fm
settings-integrations-lastfm-intro-custom = Conecte sua conta do Last.fm com sua própria chave de API e segredo: autorize o zyv no navegador e as faixas tocadas viram scrobbles
    .description = Como funciona a conexão com o Last.fm usando sua própria chave de API
settings-integrations-lastfm-key-placeholder = Chave de API
settings-integrations-lastfm-love-failed = O último falhou: { $error }
settings-integrations-lastfm-love-pending = { $hearts } aguardando envio
    .description = Faixas curtidas ainda não enviadas ao Last.fm
settings-integrations-lastfm-love-pending-failed = { $hearts } aguardando envio; última tentativa: { $error }
settings-integrations-lastfm-secret-placeholder = Segredo compartilhado
settings-integrations-lastfm-secret-row = Segredo compartilhado
    .description = O segredo compartilhado do seu próprio aplicativo do Last.fm
settings-integrations-lastfm-status-elsewhere = Conectado em outra instalação do zyv; cada uma se autoriza com a própria identidade de API, então conecte esta também
settings-integrations-librefm-intro = Conecte sua conta do Libre.fm: autorize o zyv no navegador e as faixas tocadas viram scrobbles ao passar do limite
    .description = Como funciona a conexão com o Libre.fm
settings-integrations-listenbrainz-get-token = Obter token
    .description = Abre a página de configurações do ListenBrainz onde aparece o seu token de usuário
settings-integrations-listenbrainz-intro = Cole o token de usuário da sua página de configurações do ListenBrainz; as audições são enviadas quando uma reprodução passa do limite
    .description = Como funciona a conexão com o ListenBrainz
settings-integrations-listenbrainz-token-placeholder = Token
settings-integrations-listenbrainz-token-row = Token de usuário
    .description = O token de usuário que permite ao zyv enviar audições para a sua conta do ListenBrainz
settings-integrations-love-favourites = Curtir favoritos
    .description = Curte uma faixa no Last.fm quando você a marca como favorita, e descurte quando você desmarca
settings-integrations-scrobble-connect = Conectar
    .description = Autorize o zyv no navegador
settings-integrations-scrobble-disconnect = Desconectar
    .description = Esquece a conta; nada mais vira scrobble nela
settings-integrations-scrobble-finish-connecting = Concluir conexão
    .description = Conclua depois de autorizar o zyv no navegador
settings-integrations-scrobble-reconnect = Reconectar
    .description = Autorize o zyv no navegador de novo
settings-integrations-scrobble-status-checking = Verificando o token
settings-integrations-scrobble-status-confirming = Confirmando...
settings-integrations-scrobble-status-connected = Conectado como { $username }
settings-integrations-scrobble-status-failed = A conexão falhou: { $error }
settings-integrations-scrobble-status-invalid = O { $service } recusou esse token
settings-integrations-scrobble-status-not-connected = Não conectado
settings-integrations-scrobble-status-rejected = O { $service } recusou a sessão; conecte de novo
settings-integrations-scrobble-status-requesting = Solicitando um token...
settings-integrations-scrobble-status-waiting = Autorize o zyv no navegador e depois conclua a conexão
settings-integrations-scrobble-threshold = Limite de scrobble
    .description = Quanto de uma faixa precisa tocar para contar como audição
settings-integrations-scrobble-tracks = Fazer scrobble das faixas
    .description = Envia as faixas que você toca para os serviços conectados
settings-integrations-scrobble-working = Processando...
    .description = Aguardando a resposta do serviço
settings-integrations-section-conversion = Conversão
    .description = O programa ffmpeg usado para converter faixas
settings-integrations-section-discord = Rich Presence do Discord
    .description = Mostra o que está tocando no seu perfil do Discord
settings-integrations-section-lastfm = Last.fm
    .description = Scrobbles, faixas curtidas e importações da sua conta do Last.fm
settings-integrations-section-librefm = Libre.fm
    .description = Scrobbles para a sua conta do Libre.fm
settings-integrations-section-listenbrainz = ListenBrainz
    .description = Audições enviadas para a sua conta do ListenBrainz
settings-integrations-section-scrobbling = Scrobbling
    .description = Se e quando as faixas tocadas são enviadas aos serviços conectados
settings-integrations-subsonic-connect = Conectar
    .description = Confere o endereço e o login do servidor e lê a biblioteca dele
settings-integrations-subsonic-credentials = Login
    .description = A conta no servidor; a senha fica em accounts.json, nunca em settings.json
settings-integrations-subsonic-name = Nome
    .description = O nome deste servidor no zyv; vazio, usa o nome do host
settings-integrations-subsonic-name-placeholder = Nome
settings-integrations-subsonic-new = Novo servidor
    .description = Um servidor que ainda não tem nome nem endereço
settings-integrations-subsonic-password-placeholder = Senha
settings-integrations-subsonic-remove = Remover servidor
    .description = Esquece este servidor e tira as faixas dele da biblioteca
settings-integrations-subsonic-server = Servidor
    .description = O endereço do servidor Subsonic, como https://music.example.com
settings-integrations-subsonic-status-failed = Não foi possível acessar o servidor: { $error }
settings-integrations-subsonic-status-ok = Conectado a { $server }
settings-integrations-subsonic-sync-count =
    { $n ->
        [one] { $n } faixa, última sincronização { $date }
        [many] { $n } de faixas, última sincronização { $date }
       *[other] { $n } faixas, última sincronização { $date }
    }
settings-integrations-subsonic-sync-failed = A sincronização falhou: { $error }
settings-integrations-subsonic-sync-never = Nunca sincronizado
    .description = A biblioteca deste servidor ainda não foi lida
settings-integrations-subsonic-sync-now = Sincronizar agora
    .description = Pergunta ao servidor o que ele tem e ajusta a biblioteca a isso; faixas que ele não lista mais são removidas
settings-integrations-subsonic-syncing = Sincronizando álbum { $done } de { $total }
    .description = Até onde a sincronização com o servidor chegou
settings-integrations-subsonic-syncing-start = Sincronizando: pedindo os álbuns ao servidor...
    .description = Exibido enquanto o servidor ainda lista seus álbuns, antes de se saber quantos são
settings-integrations-subsonic-url-placeholder = https://music.example.com
settings-integrations-subsonic-use = Usar este servidor
    .description = Lê a biblioteca dele e toca a partir dele; desligado, as faixas dele ficam na biblioteca, ocultas
settings-integrations-subsonic-user-placeholder = Nome de usuário
settings-keymap-clash = { $chord } também é { $other }; só um deles vai disparar
    .description = Aparece quando a combinação gravada já está atribuída a outro comando
settings-keymap-not-bound = Sem atalho
    .description = Aparece para um comando que não tem combinação
settings-keymap-recording = Pressione as teclas
    .description = Aparece enquanto o zyv espera a nova combinação
settings-keymap-restore = Restaurar
    .description = Volta este comando às teclas de fábrica
settings-keymap-restore-all = Restaurar todas as combinações
    .description = Volta todos os comandos às teclas de fábrica, inclusive os que esta versão não tem mais
settings-keymap-section-defaults = Padrões
    .description = Restaura as combinações de fábrica ou desfaz a última redefinição
settings-keymap-undo = Desfazer
    .description = Traz de volta as combinações que a última redefinição descartou
settings-keymap-undo-last = Desfazer a última redefinição
    .description = Traz de volta as combinações que a última redefinição descartou, de uma linha ou de todas
settings-library-acoustic-all-described = Todas as { $total } faixas estão descritas por { $label }
    .description = Aparece quando todas as faixas têm descrição acústica
settings-library-acoustic-auto = Descrever arquivos novos
    .description = Descreve os arquivos conforme entram na biblioteca
settings-library-acoustic-enable = Descrever como as faixas soam
    .description = Descobre como cada faixa soa, para que faixas semelhantes possam ser encontradas e embaralhadas juntas
settings-library-acoustic-extractor = Extrator
    .description = Qual extrator descreve as faixas: o embutido e rápido ou um modelo baixado
settings-library-acoustic-extractor-model = Modelo
    .description = Descreve as faixas com o modelo baixado escolhido
settings-library-acoustic-fallback = Analisando
    .description = Aparece no lugar do nome do extrator quando ele não tem um
settings-library-acoustic-partial = { $label } descreveu { $done } de { $total } faixas
    .description = Aparece enquanto algumas faixas ainda não têm descrição acústica
settings-library-acoustic-progress = { $running } está em { $done } de { $total }
    .description = Até onde a passada acústica chegou
settings-library-acoustic-progress-start = { $running }: descobrindo o que falta...
    .description = Aparece enquanto a passada acústica conta as faixas que ainda precisa descrever
settings-library-acoustic-save = Salvar descrições
    .description = Para onde vão as descrições: o banco de dados da biblioteca ou as tags dos próprios arquivos
settings-library-add-folder = Pasta...
    .description = Adiciona uma pasta de música à biblioteca
settings-library-add-subsonic = Servidor Subsonic...
    .description = Adiciona um servidor Subsonic à biblioteca
settings-library-col-source = Fonte
    .description = O título da coluna de fontes
settings-library-duplicates = Duplicatas...
    .description = Encontra faixas que estão mais de uma vez na biblioteca
settings-library-embed-button = Incorporar metadados guardados...
    .description = Abre a janela que grava os metadados guardados nos arquivos
settings-library-exclude-col = Excluídos
settings-library-exclude-intro = Arquivos e pastas que correspondem a estes padrões ficam fora da biblioteca. Um padrão sem barra corresponde a um nome em qualquer lugar; um com barra é comparado a partir do topo de cada pasta de origem. Maiúsculas e minúsculas são ignoradas, e uma pasta correspondente é ignorada inteira.
    .description = O que os padrões de exclusão fazem e como correspondem
settings-library-exclude-invalid = Não foi possível ler esse padrão: { $reason }
    .description = Aparece quando um padrão de exclusão não pode ser lido
settings-library-exclude-none = Nada excluído
settings-library-exclude-nudge = Escaneie de novo para aplicar os padrões alterados
    .description = Aparece quando os padrões de exclusão diferem dos que havia ao abrir a página
settings-library-exclude-placeholder = *.tmp ou Live/**
settings-library-folder-col-albums = Álbuns
    .description = O título da coluna de álbuns
settings-library-folder-col-size = Tamanho
    .description = O título da coluna de tamanho
settings-library-folder-col-tracks = Faixas
    .description = O título da coluna de faixas
settings-library-folders-intro = As pastas e os servidores de onde o zyv lê música
    .description = O que a lista de fontes contém
settings-library-genre-separator-nudge = Escaneie de novo para separar os gêneros que já estão na biblioteca
    .description = Aparece quando a separação de gêneros difere da que havia ao abrir a página
settings-library-merge-case = Unir variantes de maiúsculas e minúsculas
    .description = Trata como um só artista, álbum ou gênero os nomes que só diferem nas maiúsculas
settings-library-no-sources = Ainda não há fontes
    .description = Aparece quando a biblioteca ainda não tem pastas nem servidores
settings-library-portal-hint = Para dar acesso direto ao zyv, rode este comando, reinicie o zyv e adicione a pasta de novo:
settings-library-portal-note = Uma pasta escolhida pelo portal pode aparecer com um caminho novo em outra sessão, e mudanças dentro dela podem passar despercebidas.
settings-library-portal-title = O zyv acessa esta pasta pelo portal de arquivos
settings-library-repair-tags = Reparar tags...
    .description = Abre a janela de reparo de tags para consertar tags danificadas ou mal codificadas
settings-library-section-sources = Fontes
    .description = As pastas e os servidores de onde a biblioteca lê
settings-library-section-stored-metadata = Metadados guardados
    .description = Gravar de volta nos arquivos o que a biblioteca guarda
settings-library-section-tempo = Análise de andamento
    .description = Medir o andamento das faixas que não o têm nas tags
settings-library-source-off = Desligada
settings-library-source-on = Ligada
settings-library-source-synced = Sincronizada { $date }
    .description = Quando a fonte foi sincronizada pela última vez
settings-library-split-genres = Separar gêneros em vírgulas e barras
    .description = Separa tags de gênero como "Rock/Pop" ou "Jazz, Soul" em gêneros distintos
settings-library-subsonic-add-note = Funciona com Navidrome, Airsonic, gonic e qualquer outro servidor que fale a API do Subsonic
settings-library-subsonic-add-title = Adicionar um servidor Subsonic
settings-library-tempo-auto = Medir arquivos novos
    .description = Mede o andamento dos arquivos conforme entram na biblioteca
settings-library-tempo-enable = Medir andamento
    .description = Mede o andamento das faixas cujas tags não o informam
settings-library-tempo-progress = Medindo { $done } de { $total }
    .description = Até onde a passada de andamento chegou
settings-library-tempo-progress-start = Andamento: descobrindo o que falta...
    .description = Aparece enquanto a passada de andamento conta as faixas que ainda precisa medir
settings-library-tempo-refused = . { $count } não puderam ser medidas
    .description = Faixas que a passada de andamento não conseguiu medir
settings-library-tempo-retry = Tentar de novo as recusadas
    .description = Tenta de novo as faixas que não puderam ser medidas
settings-library-tempo-status-measured = Todas as { $total } faixas têm andamento; { $measured } foram medidas
settings-library-tempo-status-measured-some = { $covered } de { $total } faixas têm andamento; { $measured } foram medidas
settings-library-tempo-status-none = Nenhuma das { $total } faixas tem andamento ainda
settings-library-tempo-status-partial = { $covered } de { $total } faixas têm andamento ({ $measured } medidas); faltam { $missing } para medir
settings-library-tempo-status-tagged = Todas as { $total } faixas têm andamento vindo das tags
settings-library-tempo-status-tagged-some = { $covered } de { $total } faixas têm andamento vindo das tags
settings-library-unreachable-tip = Esta pasta não pode ser acessada agora
settings-library-watch-folders = Monitorar pastas
    .description = Percebe as mudanças nas pastas da biblioteca assim que acontecem
    .keywords = inotify monitorar vigiar escanear automático
settings-library-watch-over-budget = Desligado: esta biblioteca abrange { $folders } pastas e cada uma precisa de uma vigilância de arquivos do Linux, mais do que as { $budget } que o app vai tirar da cota compartilhada do sistema. Reescaneie manualmente para incorporar as mudanças
settings-library-write-stored = Gravar o que está guardado nos arquivos
    .description = Incorpora nos próprios arquivos as letras, ganhos e descrições que a biblioteca guarda
settings-show-readings = Mostrar leituras
    .description = Mostra a leitura romanizada sob nomes em japonês, chinês e coreano
settings-mcp-client-config = Configuração do cliente
    .description = Cole na lista de servidores de um cliente MCP (Claude Code, Claude Desktop ou qualquer outro) para que ele consulte o zyv sobre a biblioteca, o que está tocando e o transporte. O zyv precisa estar rodando; as ferramentas passam pelo socket de controle
settings-mcp-enable = Ativar servidor MCP
    .description = Responde a chamadas de ferramentas dos clientes MCP conectados. O proxy verifica isto a cada chamada, então, desligado, os clientes são recusados com o motivo; a configuração abaixo pode ser preparada de qualquer forma
settings-mcp-plugins = Deixar clientes MCP usarem plugins
    .description = Deixa os clientes conectados navegar e buscar nos plugins e executar as ações que eles declaram. O que um plugin responde chega ao modelo do jeito que está, e uma ação age no serviço do plugin como se fosse escolhida num menu. Toda ação executada por um cliente mostra um aviso
settings-mlmodels-checking = Verificando...
    .description = Aparece enquanto o zyv verifica o arquivo de modelo escolhido
settings-mlmodels-choose-file = Escolher arquivo
    .description = Escolhe um arquivo de pesos de modelo no disco
settings-mlmodels-custom-description-empty = Aponte o zyv para um checkpoint próprio do PANNs CNN10, em safetensors. Ele é lido no lugar e identificado pelo hash, então um segundo checkpoint descreve a biblioteca separadamente em vez de reaproveitar as coordenadas do primeiro
settings-mlmodels-download-failed = Não foi possível baixar { $label }: { $reason }
settings-mlmodels-downloading = Baixando { $label }: { $done } de { $total }
    .description = Até onde o download do modelo chegou
settings-mlmodels-stopping = Interrompendo o download de { $label }...
    .description = Aparece enquanto o download do modelo é encerrado
settings-dictionary-description = { $summary }. { $licence }
settings-dictionary-download-failed = Não foi possível baixar o dicionário: { $reason }
settings-dictionary-downloading = Baixando o dicionário: { $done } de { $total }
    .description = Até onde o download do dicionário chegou
settings-dictionary-heading = Romanização
settings-dictionary-not-offered = . Não disponível para download nesta compilação.
settings-dictionary-stopping = Interrompendo o download...
    .description = Aparece enquanto o download do dicionário é encerrado
settings-mlmodels-fallback-model = modelo
    .description = Usado no lugar do nome de um modelo quando ele não tem um
settings-mlmodels-fallback-the-model = O modelo
    .description = Usado no início de uma frase no lugar do nome de um modelo quando ele não tem um
settings-mlmodels-kind-custom = Personalizado
    .description = Um modelo carregado de um arquivo que você escolheu
settings-mlmodels-kind-recommended = Recomendado
    .description = O modelo que o zyv sugere para esta tarefa
settings-mlmodels-pass-stopped = A última passada parou: { $reason }
    .description = Aparece quando a última passada de análise terminou antes da hora
settings-mlmodels-weights-file = Arquivo de pesos
    .description = O arquivo de pesos de um modelo personalizado
settings-playback-continuation-continue = Continuar
    .description = Quando a fila acaba, segue pela lista de onde ela começou e depois pelo resto da biblioteca
settings-playback-continuation-off = Desligado
    .description = Quando a fila acaba, a reprodução para
settings-playback-continuation-weighted = Ponderado
    .description = Quando a fila acaba, continua com faixas de toda a biblioteca, primeiro as nunca tocadas, por último as ouvidas recentemente
settings-playback-keep-playing = Continuar tocando
    .description = O que toca quando a fila acaba
settings-playback-live-buffer = Buffer ao vivo
    .description = Até quanto tempo atrás um stream ao vivo é guardado, para poder pausar e voltar.
    .keywords = stream rádio latência atraso
settings-playback-live-buffer-memory = Usa entre { $low } e { $high } de memória.
    .description = A memória que o buffer ao vivo ocupa nas taxas de bits habituais
settings-playback-live-buffer-playing = { $size } para o stream tocando agora.
    .description = A memória que o buffer ao vivo ocupa com o stream tocando agora
settings-playback-live-buffer-cap = Nunca mais de { $cap }.
    .description = O máximo de memória que o buffer ao vivo chega a ocupar
settings-playback-capture-album = Álbum das capturas
    .description = A tag de álbum gravada nas músicas salvas; %station% coloca o nome da rádio, e um campo em branco não grava nenhum álbum
settings-playback-capture-buffer-title = O buffer ao vivo é mais curto que a maioria das músicas
settings-playback-capture-buffer-note = O buffer ao vivo guarda { $buffer }, então músicas mais longas são salvas cortadas. { $default } cobre a maioria das músicas
settings-playback-capture-album-placeholder = Deixe em branco
settings-playback-capture-choose = Escolher pasta...
    .description = Escolhe a pasta onde ficam as músicas salvas
settings-playback-capture-enable = Salvar músicas de fontes de streaming
    .description = Salva cada música que toca de uma rádio ou stream como um arquivo próprio
settings-playback-capture-caveat = As músicas são divididas onde o título do stream muda, então o começo ou o fim de uma música pode ser cortado quando a rádio manda os títulos atrasados
    .description = Por que uma música salva pode começar ou terminar um pouco fora
settings-playback-capture-folder = Pasta de capturas
    .description = A pasta onde ficam as músicas salvas
settings-playback-capture-library = Adicionar à biblioteca
    .description = Faz da pasta de capturas uma fonte da biblioteca, para que as músicas salvas apareçam com as outras. Desligado, elas saem da biblioteca, não do disco.
settings-playback-capture-library-held = A pasta de capturas está dentro de { $source }, então as músicas salvas entram na biblioteca de qualquer forma
    .description = Aparece quando uma pasta da biblioteca já contém a pasta de capturas
settings-playback-capture-pattern = Nomes das capturas
    .description = Como as músicas salvas são nomeadas e organizadas em pastas
settings-playback-capture-pattern-date = %date% é o dia em que a música foi salva
    .description = O que o marcador de data representa
settings-playback-capture-pattern-preview = Prévia: { $name }
    .description = Como se chamaria uma música salva agora
settings-playback-capture-pattern-station = %station% é o nome da rádio
    .description = O que o marcador de rádio representa
settings-playback-capture-pattern-source = %source% é o nome que o stream dá a si mesmo
    .description = O que o marcador de fonte representa
settings-playback-section-capture = Captura
    .description = Salvar as músicas que tocam de fontes de streaming
settings-playback-play-order = Ordem de reprodução
    .description = A ordem em que a fila toca
settings-playback-rating-scale = Escala de avaliação
    .description = Como as avaliações são mostradas e inseridas
settings-playback-rating-scale-numeric = 0-10
    .description = Avalie de 0 a 10
settings-playback-rating-scale-stars = Estrelas
    .description = Avalie com cinco estrelas, em meios passos
settings-playback-restore-last-session = Restaurar a última sessão
    .description = Começa com a fila e a posição onde você parou
settings-playback-section-queue = Fila
    .description = Como a fila toca e o que vem depois dela
settings-playback-section-streaming = Streaming
    .description = Buffer para streams ao vivo
settings-playback-section-ratings = Avaliações
    .description = Como as avaliações são mostradas e inseridas
settings-playback-section-stepping = Passos
    .description = Quanto os comandos de passo movem a posição de reprodução
settings-playback-step = Tamanho do passo
    .description = Quanto um passo move a posição de reprodução
settings-playback-step-preview = Prévia do passo
    .description = Quanto toca depois de cada passo, para você ouvir onde parou
settings-playback-section-startup = Inicialização
    .description = O que acontece quando o zyv inicia
settings-playback-shuffle-random = Aleatória
    .description = Embaralha em ordem aleatória simples
settings-playback-shuffle-similar = Semelhantes
    .description = Embaralha de modo que cada faixa leve a uma que soe parecida
settings-playback-unrated-dots = Pontos sem avaliação
    .description = Mostra pontos suaves onde uma faixa ainda não tem avaliação
settings-plugins-enable = Ativar plugins
    .description = Deixa rodar os plugins da pasta de plugins. Cada um ainda tem o próprio interruptor abaixo e roda como um programa neste computador com as suas permissões
settings-plugins-intro = Plugins acrescentam fontes, letras e ações de menu. Cada um roda como um programa próprio; ligue um só se confiar nele
    .description = O que são plugins e o que eles podem fazer
settings-plugins-reveal = Mostrar pasta
    .description = Abre a pasta de plugins no gerenciador de arquivos
settings-plugins-guide = Guia de plugins
    .description = Abre no navegador o guia para escrever plugins
settings-plugins-empty = Ainda não há plugins. Coloque a pasta de um plugin na pasta de plugins
settings-plugins-standing-missing = Ausente
    .description = A pasta do plugin sumiu da pasta de plugins
settings-plugins-standing-failed = Com falha
settings-plugins-standing-changed = Alterado no disco
    .description = Os arquivos do plugin mudaram desde que ele foi ligado; ele aguarda a sua aprovação
settings-plugins-standing-stopped = Parado após falhas repetidas
    .description = O zyv parou o plugin depois que ele travou várias vezes
settings-plugins-standing-needs = Precisa de { $programs }
    .description = O plugin precisa de programas que não estão instalados
settings-plugins-failed-title = Este plugin não pode rodar
settings-plugins-sync-failed = A última sincronização falhou
settings-plugins-scrobble = Fazer scrobble do que toca
    .description = Envia aos seus serviços de scrobble o que este plugin toca. Oferecido porque o plugin pede
settings-plugins-favourites = Sincronizar favoritos
    .description = Espelha os favoritos no serviço do plugin
settings-plugins-lookup = Buscar músicas com
    .description = Qual plugin responde quando você busca uma música
settings-plugins-lookup-ask = Perguntar
    .description = Pergunta toda vez qual plugin usar
settings-plugins-lyrics = Letras
    .description = Pede a este plugin as letras das faixas dele antes dos provedores de letras. Oferecido porque o plugin as fornece
settings-plugins-developer = Modo de desenvolvedor: até o zyv fechar, qualquer mudança na pasta deste plugin é aprovada sozinha e o reinicia. Uma mudança no que o manifesto declara ainda o desliga
    .description = Aprova sozinha cada mudança na pasta deste plugin enquanto o zyv roda
settings-plugins-synced = Coleções sincronizadas
    .description = As coleções do plugin mantidas em dia com a biblioteca
settings-plugins-synced-none = Nada sincronizado ainda. Ligue a sincronização de uma coleção no navegador de fontes do plugin
settings-plugins-sync-now = Sincronizar agora
    .description = Pede de novo ao plugin as coleções dele agora
settings-plugins-library = Na biblioteca
    .description = Quais faixas do plugin entram na biblioteca
settings-plugins-library-all = Todas as faixas dele
    .description = Toda faixa que o plugin oferece entra na biblioteca
settings-plugins-library-saved = Adicionadas uma a uma
    .description = Só as faixas que você adiciona entram na biblioteca
settings-plugins-show-in-library = Mostrar na biblioteca
    .description = Mostra as faixas deste plugin nos painéis da biblioteca
settings-plugins-card-title = Ligar "{ $name }"?
settings-plugins-card-runs = Ele roda como um programa neste computador com as suas permissões. O zyv não o isola.
    .description = O que significa rodar um plugin
settings-plugins-card-source = Adiciona { $label } como fonte: o zyv navega, busca, sincroniza e toca por meio do plugin.
    .description = O que o plugin adiciona como fonte
settings-plugins-card-scrobbles = Pede para fazer scrobble do que toca.
    .description = O plugin pede para fazer scrobble
settings-plugins-card-favourites = Pode favoritar as faixas dele no serviço dele quando você ligar Sincronizar favoritos.
    .description = O plugin pode sincronizar favoritos
settings-plugins-card-lyrics = Oferece letras para as faixas dele. O zyv só pede quando você as liga.
    .description = O plugin oferece letras
settings-plugins-card-actions = Adiciona aos menus do zyv: { $actions }
    .description = As ações de menu que o plugin adiciona
settings-plugins-card-program-found = Usa { $program }, encontrado neste computador.
    .description = Um programa que o plugin usa, encontrado neste computador
settings-plugins-card-program-missing = Usa { $program }, que não está no PATH deste computador.
    .description = Um programa que o plugin usa e que não está instalado
settings-plugins-card-changed = Mudou desde a última vez que você o ligou:
    .description = A lista do que mudou desde que o plugin foi ligado pela última vez
settings-plugins-card-unchanged = O manifesto é o mesmo da última vez. Outros arquivos da pasta mudaram.
    .description = Aparece quando só mudaram arquivos além do manifesto
settings-plugins-change-capability-added = Nova capacidade: { $name }
    .description = Uma capacidade que o plugin agora pede
settings-plugins-change-capability-removed = Capacidade retirada: { $name }
    .description = Uma capacidade que o plugin não pede mais
settings-plugins-change-program = Novo programa: { $program }
    .description = Um programa que o plugin agora usa
settings-plugins-change-scrobble-on = Agora pede para fazer scrobble
settings-plugins-change-scrobble-off = Não pede mais para fazer scrobble
settings-plugins-change-entry = Inicia de outro jeito
    .description = O plugin agora inicia de outra forma
settings-plugins-change-action-added = Nova ação: { $label }
    .description = Uma ação de menu que o plugin agora adiciona
settings-plugins-change-action-changed = Ação alterada: { $label }
    .description = Uma ação de menu que o plugin alterou
settings-plugins-switch-on = Ligar
settings-plugins-remove-title = Remover "{ $name }"?
settings-plugins-remove-body = As faixas, coleções sincronizadas e configurações dele vão embora. A pasta dele fica na pasta de plugins; apague-a lá para que ele pare de aparecer aqui.
settings-plugins-remove-body-missing = As faixas, coleções sincronizadas e configurações dele vão embora. A pasta dele já sumiu da pasta de plugins, então ele não vai aparecer aqui de novo.
    .description = O que remover um plugin cuja pasta sumiu faz
settings-providers-acoustid = AcoustID
    .description = Identifica faixas pela impressão digital de áudio
settings-providers-acoustid-key = Chave do AcoustID
    .description = A chave do seu aplicativo no AcoustID, necessária para buscas por impressão digital
settings-providers-acoustid-key-hint = Obtenha uma chave gratuita em acoustid.org/new-application
settings-providers-acoustid-key-placeholder = Chave do aplicativo
settings-providers-artist = Last.fm
    .description = Busca fotos e biografias de artistas no Last.fm
settings-providers-deezer = Deezer
    .description = Busca capas e fotos de artistas no Deezer
settings-providers-itunes = iTunes
    .description = Busca capas na loja iTunes
settings-providers-lastfm-art = Last.fm
    .description = Busca capas no Last.fm
settings-providers-lrclib = LRCLIB
    .description = Busca letras sincronizadas e simples no LRCLIB
settings-providers-lyrics-intro = As letras só são buscadas on-line para faixas que não têm letra própria
    .description = Para que servem os provedores de letras
settings-providers-musicbrainz = MusicBrainz
    .description = Busca tags e lançamentos no MusicBrainz
settings-providers-save-lyrics = Salvar letras baixadas
    .description = Onde ficam as letras obtidas on-line
settings-providers-save-lyrics-data-folder = Pasta de dados
    .description = Guarda as letras baixadas na pasta de dados do zyv
settings-providers-save-lyrics-sidecar = Arquivo ao lado
    .description = Salva as letras baixadas como um arquivo .lrc ao lado da faixa
settings-providers-save-lyrics-tag = Tag
    .description = Grava as letras baixadas nas tags da faixa
settings-providers-section-artist = Artista
    .description = De onde vêm as fotos e biografias de artistas
settings-providers-section-cover-art = Capas
    .description = De onde vêm as capas que faltam
settings-providers-section-lyrics = Letras
    .description = De onde vêm as letras que faltam
settings-providers-section-metadata = Metadados
    .description = De onde vêm as buscas de tags
settings-shader-backdrop-all-windows = Todas as janelas
    .description = Desenha o shader de fundo também atrás das janelas secundárias
settings-shader-backdrop-enabled = Shader de fundo
    .description = Roda um shader WGSL que reage à música sobre o fundo de capa, sob todos os painéis. Faz parte do espaço de trabalho, então viaja com o visual
settings-shader-backdrop-fallback-name = Fundo
    .description = Usado como nome do shader de fundo quando ele não tem um
settings-shader-backdrop-run-idle = Rodar quando ocioso
    .description = Mantém o shader de fundo em movimento mesmo quando nada toca
settings-shader-compile-error-title = Este shader não compilou
settings-shader-legacy-note = Sem rotas, o conjunto preenche as entradas na própria ordem: o primeiro sinal na entrada 0, o segundo na entrada 1, e assim por diante. A primeira rota que você adicionar assume o mapeamento inteiro.
settings-shader-overlay-enabled = Shader sobreposto
    .description = Roda um shader WGSL que reage à música sobre a janela inteira. Só são oferecidos shaders que deixam o aplicativo utilizável por baixo
settings-shader-scene-covers-window = Este shader é uma cena, então cobre a janela em vez de desenhar por cima dela. Ele veio de um pacote ou de uma configuração antiga; a lista acima só oferece shaders que deixam o aplicativo utilizável.
    .description = Aparece quando o shader sobreposto escolhido é uma cena
settings-shader-screen-all-windows = Todas as janelas
    .description = Desenha o shader sobreposto também sobre as janelas secundárias
settings-shader-screen-fallback-name = Tela
    .description = Usado como nome do shader sobreposto quando ele não tem um
settings-shader-screen-run-idle = Rodar quando ocioso
    .description = Mantém o shader sobreposto em movimento mesmo quando nada toca
settings-shader-section-backdrop = Shader de fundo
    .description = Um shader desenhado atrás dos painéis
settings-shader-section-overlay = Shader sobreposto
    .description = Um shader desenhado sobre a janela inteira
settings-shader-signals-block = Sinais
    .description = Qual sinal compartilhado cada uma das dezesseis entradas do shader lê
settings-shader-slots-block = Entradas
    .description = Cada entrada como o shader a recebe; entradas sem rota são controles manuais
settings-sources-section-stations = Rádios
    .description = As rádios salvas na biblioteca
settings-sources-stations-find = Encontrar rádios
    .description = Abre o diretório de rádios para buscar rádios
settings-sources-stations-import = Importar...
    .description = Adiciona rádios a partir de um arquivo M3U, PLS ou XSPF
settings-sources-stations-intro = Rádios de internet que você salvou. Encontre mais no diretório de rádios ou importe um arquivo de playlist
    .description = O que a lista de rádios contém
settings-sources-stations-name-placeholder = Nome (opcional)
settings-sources-stations-none = Ainda não há rádios
settings-sources-stations-url-placeholder = URL do stream
settings-storage-artist-images = Fotos de artistas
    .description = Fotos de artistas baixadas
settings-storage-catalog = Catálogo
    .description = O banco de dados da biblioteca com faixas, álbuns e artistas
settings-storage-cover-thumbnails = Miniaturas de capas
    .description = Capas reduzidas guardadas para desenhar rápido
settings-storage-listening-history = Histórico de audições
    .description = O registro de cada reprodução
settings-storage-logs = Logs
    .description = Os arquivos de log de diagnóstico
settings-storage-looks-layouts = Visuais e layouts
    .description = Espaços de trabalho, layouts, paletas e predefinições salvos
settings-storage-lyrics = Letras
    .description = Letras obtidas on-line e guardadas na pasta de dados
settings-storage-measured-tempos = Andamentos medidos
    .description = Andamentos medidos pela passada de andamento
settings-storage-model-fallback-this = Este modelo
    .description = Usado no lugar do nome de um modelo quando ele não tem um
settings-storage-model-known = { $name }, { $values } valores por faixa. Limpar devolve o espaço, e ter as descrições de novo exige uma passada inteira pela biblioteca
settings-storage-model-left-over = { $values } valores por faixa. Nada nesta compilação grava este modelo, então são restos de um que foi renomeado ou removido, e limpá-los não tira da biblioteca nada que ela use
settings-storage-music-summary = { $tracks }, { $albums }, { $size }
    .description = Quanta música a biblioteca indexa
settings-storage-model-weights = Pesos de modelos
    .description = Arquivos de modelos baixados
settings-storage-models-empty = Modelos
settings-storage-music-files = Arquivos de música
    .description = Os arquivos de música que a biblioteca indexa
settings-storage-none = Nenhum
settings-storage-playlists-history = Playlists e histórico
    .description = As playlists e o histórico de audições
settings-storage-reclaimable = Espaço recuperável
    .description = Espaço que o banco de dados da biblioteca pode devolver ao ser compactado
settings-storage-section-acoustic = Descrições acústicas
    .description = As descrições acústicas guardadas, por modelo
settings-storage-section-app-data = Dados do aplicativo
    .description = Configurações, visuais e playlists
settings-storage-section-caches = Caches
    .description = Downloads que o zyv pode buscar de novo
settings-storage-section-diagnostics = Diagnóstico
    .description = Os logs que o zyv grava enquanto roda
settings-storage-section-library = Biblioteca
    .description = A música e o banco de dados da biblioteca
settings-storage-section-tempo = Andamento
    .description = Os andamentos que a passada de andamento mediu
settings-storage-vectors = Vetores
    .description = As descrições acústicas guardadas no banco de dados da biblioteca
settings-storage-waveforms = Formas de onda
    .description = Visões gerais de forma de onda desenhadas para a barra de progresso
settings-workspace-card-author = Autor
    .description = Quem fez este espaço de trabalho
settings-workspace-card-author-placeholder = Quem o fez
settings-workspace-card-created = Criado em { $date }
    .description = Quando o espaço de trabalho foi criado
settings-workspace-card-created-updated = Criado em { $created }, atualizado em { $updated }
    .description = Quando o espaço de trabalho foi criado e atualizado pela última vez
settings-workspace-card-description = Descrição
settings-workspace-card-description-placeholder = O que este visual quer passar
settings-workspace-card-empty = Este espaço de trabalho não tem ficha
settings-workspace-card-hint = A ficha fica guardada no arquivo, então quem receber este visual também a vê
settings-workspace-card-license = Licença
    .description = A licença sob a qual o espaço de trabalho é compartilhado
settings-workspace-card-license-placeholder = Os termos sob os quais você o compartilha
settings-workspace-card-save = Salvar ficha
    .description = Salva os dados da ficha com o espaço de trabalho
settings-workspace-card-updated = Atualizado em { $date }
    .description = Quando o espaço de trabalho foi atualizado pela última vez
settings-workspace-card-version = Versão
    .description = A versão do espaço de trabalho
settings-workspace-card-version-placeholder = Sua própria versão, do jeito que você numera
settings-workspace-card-website = Site
    .description = Onde saber mais sobre o espaço de trabalho
settings-workspace-card-website-placeholder = Onde ele está publicado
settings-workspace-composition-closed = A janela do espaço de trabalho está fechada
    .description = Aparece quando não há janela de espaço de trabalho cujo layout mostrar
settings-workspace-composition-hint = Os painéis da janela como estão organizados em divisões e grupos de abas; as setas reordenam uma linha entre as irmãs, o cadeado fixa um painel no lugar e a engrenagem abre as configurações dele
settings-workspace-empty = Ainda não há espaços de trabalho
settings-workspace-global-presets-empty = Ainda não há predefinições globais
settings-workspace-global-presets-hint = Predefinições de painel salvas como globais. Todo espaço de trabalho as lista, e os shaders delas viajam dentro delas
settings-workspace-hint = Um espaço de trabalho é um visual completo: layouts, paleta e aparência. Aplicar um substitui os três
settings-workspace-layout-name-placeholder = Nome do layout
settings-workspace-layouts-empty = Ainda não há layouts
settings-workspace-layouts-hint = Principal e mini são os dois que o botão de player mini da barra de menus alterna
settings-workspace-name-placeholder = Nome do espaço de trabalho
settings-workspace-panel-preset-unknown-kind = Painel desconhecido
settings-workspace-panel-presets-empty = Ainda não há predefinições de painel
settings-workspace-panel-presets-hint-after = no menu de qualquer painel. Pertencem apenas a este espaço de trabalho; outro espaço de trabalho não os terá.
settings-workspace-panel-presets-hint-before = Um painel configurado cada, salvo pelo menu do próprio painel e adicionado de volta em
settings-workspace-role-mini = Mini
    .description = O layout usado pelo player mini
settings-workspace-role-primary = Principal
    .description = O layout da janela principal
settings-workspace-section-composition = Composição
    .description = Como o layout da janela aberta é montado
settings-workspace-section-global-presets = Predefinições globais
    .description = Predefinições de painel que todo espaço de trabalho lista
settings-workspace-section-layouts = Layouts
    .description = Os layouts salvos neste espaço de trabalho
settings-workspace-section-panel-presets = Predefinições de painel
    .description = Predefinições de painel salvas neste espaço de trabalho
settings-workspace-section-workspaces = Espaços de trabalho
    .description = Os espaços de trabalho entre os quais você pode alternar
settings-workspace-tree-empty-slot = Espaço vazio
    .description = Um lugar no layout que ainda não tem painel
settings-workspace-tree-split-column = Divisão empilhada
    .description = Painéis empilhados um sobre o outro
settings-workspace-tree-split-row = Divisão lado a lado
    .description = Painéis lado a lado
settings-workspace-tree-tabs = Abas
    .description = Painéis que dividem um lugar como abas
settings-development-experimental-panels = Painéis experimentais
    .description = Mostra no menu Painéis e no inicializador os painéis ainda em construção
settings-development-section-features = Recursos
    .description = Interruptores de recursos ainda em desenvolvimento
settings-acoustic-analysis-heading = Análise acústica
settings-analyze-nothing-scanned = Nada escaneado ainda
    .description = Aparece quando a biblioteca não tem faixas para analisar
settings-common-active = Ativo
    .description = O que está em uso agora
settings-common-add = Adicionar
    .description = Adiciona uma nova entrada
settings-common-analyze-missing = Analisar as { $total } que faltam
    .description = Descreve as faixas que ainda não têm descrição acústica
settings-common-built-in = Embutido
    .description = Usa o extrator que vem com o zyv
settings-common-cancel = Cancelar
    .description = Fecha sem salvar as mudanças
settings-common-clear = Limpar
    .description = Apaga o que está guardado aqui
settings-common-copy = Copiar
    .description = Copia para a área de transferência
settings-common-database = Banco de dados
    .description = Guarda só no banco de dados da biblioteca
settings-common-delete = Excluir
    .description = Exclui os arquivos baixados
settings-common-done = Concluído
    .description = Salva as mudanças e fecha
settings-common-download = Baixar
    .description = Baixa agora
settings-common-program-folders = Pastas de programas
    .description = Pastas extras onde procurar programas auxiliares como o ffmpeg, separadas por dois-pontos
settings-common-remove = Remover
    .description = Remove esta entrada
settings-common-rescan = Escanear de novo
    .description = Procura de novo o que mudou
settings-common-reveal = Mostrar
    .description = Mostra no gerenciador de arquivos
settings-common-stop = Parar
    .description = Para a passada em andamento; o que foi feito até agora é mantido
settings-common-stopping = Parando...
    .description = Aparece enquanto a passada em andamento é encerrada
settings-common-tags = Tags
    .description = Grava nas tags dos próprios arquivos
settings-common-tracks-count =
    { $count ->
        [one] { $count } faixa
        [many] { $count } de faixas
       *[other] { $count } faixas
    }
settings-common-use = Usar
    .description = Torna este o que está em uso
settings-confirm-apply-body = Isto substitui seus layouts, paleta e aparência pelos do espaço de trabalho.
settings-confirm-apply-imported-body = Ele foi salvo nos seus espaços de trabalho. Aplicá-lo agora substitui seus layouts, paleta e aparência pelos do espaço de trabalho.
settings-confirm-clear = Limpar
settings-confirm-clear-embeddings-body = As descrições que este modelo fez são apagadas da biblioteca. O embaralhamento por faixas semelhantes precisa delas até a passada rodar de novo
settings-confirm-clear-embeddings-title = Limpar o que "{ $model }" descreveu?
settings-confirm-clear-measured-bpm-body = Os andamentos medidos pela passada de andamento são apagados. Os andamentos lidos das tags dos arquivos ficam
settings-confirm-clear-measured-bpm-title = Limpar os andamentos medidos?
settings-confirm-overwrite-workspace-body = Isto substitui o espaço de trabalho salvo pelo estado atual.
settings-confirm-overwrite-workspace-title = Sobrescrever o espaço de trabalho "{ $name }"?
settings-confirm-remove-subsonic-body = As faixas dele saem da biblioteca e o login é esquecido. O servidor em si não é tocado
settings-confirm-remove-subsonic-title = Remover "{ $name }"?
settings-sidebar-data-folder = Pasta de dados
    .description = Abre a pasta com a biblioteca e os caches do zyv
settings-sidebar-settings-file = Arquivo de configurações
    .description = Abre o arquivo de configurações no gerenciador de arquivos
settings-audio-output-headline = { $mode }{ $note } em { $device }, { $rate } Hz, { $channels } can., { $format }
    .description = O que a saída está fazendo agora
settings-audio-output-experimental = Experimental
    .description = Marca opções de saída que podem não funcionar em todos os dispositivos
settings-mlmodels-description = { $summary }. { $dim } valores por faixa. { $licence }
settings-mlmodels-on-disk = , { $size } no disco
    .description = Quanto espaço em disco o modelo ocupa
settings-mlmodels-to-download = , { $size } para baixar
    .description = O tamanho do download do modelo

## shader- — Shaders e o editor

shader-source = Código
shader-pick-none = Nenhum
shader-reload = Recarregar
shader-edit-as-file = Editar como arquivo
shader-make-private-copy = Fazer cópia privada
shader-save-replace = Substituir
shader-save-to-workspace = Salvar no espaço de trabalho
shader-save-replaces = Isto substitui o shader { $name } do espaço de trabalho
shader-save-adds = Isto adiciona { $name } aos shaders do espaço de trabalho
shader-group-examples = Exemplos
shader-group-this-workspace = Este espaço de trabalho
shader-group-scenes = Cenas
shader-group-workspace-scenes = Cenas do espaço de trabalho
shader-group-overlays = Sobreposições
shader-group-workspace-overlays = Sobreposições do espaço de trabalho
shader-pick-missing = { $name } (ausente)
shader-pick-custom = Personalizado
shader-blurb-plasma = Cor à deriva desenhada só a partir dos uniforms, então custa um quad simples.
shader-blurb-trails = Borra o próprio quadro anterior, então roda na passada de tela.
shader-blurb-sheen = Uma vinheta e um brilho à deriva; sobreposição transparente para um painel que já desenha.
shader-blurb-shadow = Uma sombra projetada pelo texto e pelos controles do próprio painel, lida da captura de máscara.
shader-blurb-cover = A capa da faixa que está tocando, com tarjas sobre um fundo da própria cor.
shader-blurb-badge = A capa como um cartão pequeno parado num canto, com uma entrada para movê-lo.
shader-blurb-lamp = Uma luz que segue o cursor e responde a cliques; sobreposição transparente.
shader-blurb-cube = Um cubo de arame girando num falso 3D, desenhado como luz somada.
shader-blurb-bloom = Orbes à deriva com brilho por uma segunda passada em meia resolução, a cadeia em miniatura.
shader-blurb-tube = Reproduz o painel abaixo através de uma tela CRT curva, com linhas de varredura e tudo.
shader-note-empty = Escolha um exemplo para começar ou aponte o zyv para um arquivo .wgsl com um estágio de fragmento que defina fs_user(uv)
shader-note-missing = { $name } não está mais nos shaders deste espaço de trabalho, então nada é pintado. Escolha outra coisa aqui e este painel ganha um código próprio.
shader-note-shared = Compartilhado neste espaço de trabalho. Editá-lo atualiza toda superfície que o usa.
shader-note-file = { $path }. O que você salvar recarrega enquanto o shader desenha, e o código fica guardado dentro de layouts e pacotes, então continua funcionando numa máquina que nunca teve o arquivo.
shader-note-custom = Este código fica guardado dentro do layout ou pacote, sem arquivo por trás. Editar como arquivo o grava de volta e acompanha o que você salvar.
shader-panel-compile-error = Este shader não compilou:
shader-panel-compile-title = Este shader não compilou
shader-panel-enable = Ativar
shader-panel-inspect = Inspecionar
shader-panel-note-empty-body = Escolha um exemplo ou um arquivo .wgsl para começar.
shader-panel-note-empty-title = Nenhum shader carregado.
shader-panel-note-missing-body = Escolha outro shader ou dê a este painel um código próprio.
shader-panel-note-missing-title = { $name } não está nos shaders deste espaço de trabalho.
shader-panel-note-off-body = Inspecione o código e depois ative-o para deixá-lo rodar.
shader-panel-note-off-title = Este shader está desligado.
shader-panel-note-pending-body = Ele veio de um layout, pacote ou arquivo que não foi aprovado nesta máquina. Inspecione o código antes de ativá-lo.
shader-panel-note-pending-title = Este shader ainda não foi revisado.
shader-pending-origin-file = De { $path }
shader-pending-origin-inline = Guardado dentro do layout
shader-pending-more-lines =
    { $count ->
        [one] …e mais { $count } linha
        [many] …e mais { $count } de linhas
       *[other] …e mais { $count } linhas
    }
    .description = Aparece quando o código é mais longo que as linhas exibidas
shader-eject-name-taken = { $name } já tem { $count } cópias numeradas nos shaders deste espaço de trabalho
shader-eject-not-in-pool = { $name } não está nos shaders deste espaço de trabalho
shader-eject-failed = ao extrair: { $error }
shader-panel-pick = Escolher um shader
shader-panel-run-shader = Rodar shader
    .description = Desligado, mantém o código, o marcador e os vínculos e não pinta nada
shader-panel-section-routes = Rotas
shader-edit-here = Editar
shader-editor-window-title = zyv - Editor de shaders
shader-editor-target-screen = Shader sobreposto
shader-editor-target-backdrop = Shader de fundo
shader-editor-origin-pool = Um shader do espaço de trabalho: aplicar chega a toda superfície que o usa
shader-editor-origin-pool-file = Um shader do espaço de trabalho, com a cópia de trabalho em { $path }
shader-editor-origin-file = Editando { $path }
shader-editor-origin-inline = Guardado dentro do layout, sem arquivo por trás
shader-editor-apply = Aplicar
shader-editor-revert = Reverter
shader-editor-close = Fechar
shader-editor-hint-press = Pressione
shader-editor-hint-apply = para aplicar
shader-editor-status-unchecked = Ainda não verificado
shader-editor-status-ok = Compila
shader-editor-status-error = Não compila
shader-editor-section-uniforms = Uniforms
shader-editor-section-textures = Texturas
shader-editor-section-slots = Entradas
shader-editor-section-signals = Sinais
shader-editor-slot-unnamed = Entrada { $n }
shader-editor-signals-empty = Ainda não há sinais
shader-editor-uniform-time = Segundos que o shader rodou, parado enquanto a entrada de áudio estiver parada
shader-editor-uniform-delta = Segundos desde o último quadro
shader-editor-uniform-resolution = A superfície em pixels do dispositivo
shader-editor-uniform-mouse = xy o cursor em pixels do dispositivo, z e w os botões
shader-editor-uniform-meta-0 = x volume, y posição na faixa, z tocando, w duração da faixa em segundos
shader-editor-uniform-meta-1 = x brilho da página, y tema claro, z presença do cursor, w forma do conteúdo
shader-editor-texture-screen = O que está sob a superfície neste quadro
shader-editor-texture-prev = O quadro anterior desta própria superfície, para rastros
shader-confirm-hint-after = liga e desliga o shader de qualquer lugar.
shader-confirm-hint-before = Um shader pode deixar as janelas difíceis de usar. Reverta ou feche esta janela para voltar a como estava.
shader-confirm-keep = Manter
shader-confirm-question = Manter este shader de tela?
shader-confirm-revert = Reverter
shader-confirm-window-title = zyv - Shader sobreposto
shader-from-file = De um arquivo...

## side- — Lados

side-left = Esquerda
side-right = Direita

## signal- — Sinais: ajustes

signal-source = Fonte
    .description = O que o sinal acompanha: Banda segue uma faixa de frequências, Nível a mixagem inteira, Ataque pulsa a cada batida na faixa, Gatilho dispara um pulso quando a faixa atinge seu limite, Total soma outro sinal ao longo do tempo
signal-kind-band = Banda
signal-kind-level = Nível
signal-kind-onset = Ataque
signal-kind-trigger = Gatilho
signal-kind-total = Total
signal-response = Resposta
    .description = A rapidez com que o sinal acompanha a música
signal-response-pulse = Quanto tempo cada pulso ressoa antes de sumir
signal-response-drift = 0 cola na música, 100 a segue com atraso
signal-threshold = Limite
    .description = O nível que o sinal precisa ultrapassar
signal-threshold-trigger = O nível que a faixa precisa atingir para disparar o pulso; ele não dispara de novo até o nível cair abaixo da marca no medidor acima
signal-threshold-gate = Abaixo disto o sinal vale nada, e acima dele a saída volta a subir do zero, então trechos baixos não mexem no controle. A marca no medidor acima mostra onde ele está
signal-low-bound = Limite inferior
    .description = A base da faixa de frequências que o sinal acompanha
signal-high-bound = Limite superior
signal-adds-up = Soma
    .description = Qual sinal este totaliza; sobe enquanto aquele está alto e para enquanto está baixo
signal-aggregate-nothing = Nada para acompanhar
signal-aggregate-pick = Escolha um sinal
signal-aggregate-alone = Não há outro sinal no conjunto para somar, então este fica em zero. Adicione um e ele aparece na lista.
signal-aggregate-unpicked = Nada escolhido, então este total fica em zero. Escolha um sinal acima.
signal-rate = Taxa
    .description = Voltas por segundo com a entrada no máximo; passa de 1 para 0 e continua subindo, o que um shader lê como uma fase
signal-reset-on-track = Zerar a cada faixa
    .description = Volta a zero quando uma nova música começa, para que uma fase não comece do total da anterior
signal-flush = Esvaziar
    .description = Manda de volta a zero agora. Esvazia ao longo de um instante em vez de pular, então nada que o acompanha dá um salto
signal-routes-in-panel =
    { $count ->
        [one] { $count } rota neste painel
        [many] { $count } de rotas neste painel
       *[other] { $count } rotas neste painel
    }
signal-name-placeholder = Nome do sinal
signal-add = Adicionar sinal

## signals- — Janela de sinais

signals-about-toggle = Sobre os sinais
signals-blurb-marked = Os painéis marcados assim nos menus podem ter a maioria dos parâmetros vinculados: clique com o botão direito em um parâmetro nas configurações do painel e escolha um sinal, ou adicione um a partir dali.
signals-blurb-shared = O que é ajustado aqui é compartilhado: uma mudança vale para todo parâmetro vinculado a esse sinal, em todo painel e janela.
signals-blurb-total = Um Total é o quarto tipo: ele soma outro sinal ao longo do tempo e volta ao início ao chegar a 1, então sobe enquanto a música está alta e para quando não está. Use-o quando um shader precisar de uma fase que ande com a música, e não com o relógio.
signals-blurb-what = Um sinal transforma o que está tocando em um número entre 0 e 1: a energia numa banda de frequência, o nível da mixagem inteira ou um pulso a cada batida dentro de uma banda. Resposta define a rapidez com que ele acompanha, e Limite o silencia abaixo de um nível que você escolhe.
signals-no-library = Nenhuma janela de biblioteca está aberta, então estes não mostram áudio. As edições são salvas mesmo assim.
signals-window-title = zyv - Sinais
signals-empty = Ainda não há sinais. Adicione um ou clique com o botão direito em qualquer controle vinculável.

## slide- — Slides

slide-add = Adicionar slide
slide-next = Próximo slide
slide-previous = Slide anterior
slide-title = Slides

## smart- — Playlists inteligentes

smart-playlist-descending = Decrescente
smart-playlist-edit-title = Editar playlist inteligente
smart-playlist-limit-label = Limite
smart-playlist-limit-placeholder = Sem limite
smart-playlist-match-count =
    { $count ->
        [one] { $count } faixa corresponde
        [many] { $count } de faixas correspondem
       *[other] { $count } faixas correspondem
    }
smart-playlist-matched-tracks = Faixas correspondentes
smart-playlist-new-title = Nova playlist inteligente
smart-playlist-no-matches = Nenhuma faixa corresponde
smart-playlist-query-label = Consulta
smart-playlist-sort-default = Ordem padrão
smart-playlist-sort-added = Data de inclusão
smart-playlist-sort-label = Ordenar
smart-playlist-unknown-field = "{ $field }:" não é um campo, então o termo é buscado como texto
smart-playlist-window-title = zyv - { $verb }
smart-playlist-name-placeholder = Nome da playlist
smart-playlist-name-to-save = Dê um nome à playlist para salvá-la

## source- — Navegador de fontes externas

source-track = Faixa
    .description = Acompanha o que está tocando ou o que está selecionado na biblioteca
source-follow-playing = Acompanhar o que toca
source-follow-selection = Acompanhar a seleção
source-playing = Tocando
source-selected = Selecionada
source-browser-title = Fontes externas
source-browser-search = Buscar
source-browser-home = Início
source-browser-show-home = Mostrar a página inicial
    .description = Lista a página inicial da fonte sob as coleções e outros lugares, para que abra sem clique. Desligado, é só mais um lugar na lista.
source-browser-results = Resultados para { $query }
source-browser-empty = Nada aqui
source-browser-pick = Escolha uma fonte
source-browser-no-sources = Nenhuma fonte de plugin está rodando.
source-browser-failed = { $source } não conseguiu responder
source-browser-plugins-off = Os plugins estão desligados
source-browser-switched-off = { $source } está desligado
source-browser-changed = { $source } mudou no disco. Ligue-o de novo para aprovar a mudança
source-browser-missing = { $source } sumiu da pasta de plugins
source-browser-cant-load = { $source } não carrega. A página Plugins diz por quê
source-browser-stopped = { $source } parou após falhas repetidas. Desligue-o e ligue-o de novo
source-browser-open-plugins = Abrir plugins
source-browser-open-link = Abrir link
source-browser-jump-to-playing = Ir para o que está tocando
source-browser-go-to = Ir para
source-browser-go-to-album = Álbum
source-browser-go-to-artist = Artista
source-browser-similar-failed = Não foi possível tocar nada parecido com { $title }
source-browser-now-playing = Tocando agora
    .description = A faixa que está tocando agora
source-browser-up-next = A seguir
    .description = As faixas que tocam em seguida
source-browser-sorted-first =
    { $count ->
        [one] A primeira linha foi ordenada
        [many] As primeiras { $count } de linhas foram ordenadas
       *[other] As primeiras { $count } linhas foram ordenadas
    }
source-browser-node-empty = Não lista nenhuma faixa
source-browser-pick-failed = Não foi possível preparar estas faixas para tocar
source-browser-add-to-library = Adicionar à biblioteca
source-browser-remove-from-library = Remover da biblioteca
    .description = Tira da biblioteca as faixas escolhidas
source-browser-save-failed = Não foi possível adicionar estas faixas à biblioteca
source-browser-unsave-failed = Não foi possível tirar estas faixas da biblioteca
source-browser-sync-failed = Não foi possível sincronizar { $title }
source-browser-sync = Guardar na biblioteca. As faixas entram na sua biblioteca e acompanham as mudanças
source-browser-synced = Guardada na biblioteca. Clique para parar de guardar
source-browser-library = Biblioteca
source-browser-library-kept = Coleções guardadas
    .description = Coleções guardadas inteiras na biblioteca
source-browser-library-added = Adicionadas uma a uma
    .description = Faixas adicionadas à biblioteca uma por uma
source-browser-library-empty = Nada de { $source } está na biblioteca ainda. Guarde uma coleção ou adicione faixas para vê-las aqui
source-browser-track-save = Adicionar à biblioteca
    .description = Adiciona esta faixa à biblioteca
source-browser-track-saved = Na biblioteca. Clique para tirá-la
source-browser-track-kept = Na biblioteca como parte de uma coleção guardada
source-browser-members =
    { $count ->
        [one] { $count } faixa
        [many] { $count } de faixas
       *[other] { $count } faixas
    }
source-browser-play = Tocar
    .description = Toca a faixa escolhida
source-browser-play-count = Tocar { $count } faixas

## span- — Durações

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
        [one] { $count } dia
        [many] { $count } de dias
       *[other] { $count } dias
    }
span-weeks =
    { $count ->
        [one] { $count } semana
        [many] { $count } de semanas
       *[other] { $count } semanas
    }
span-years =
    { $count ->
        [one] { $count } ano
        [many] { $count } de anos
       *[other] { $count } anos
    }
span-pair = { $first }, { $second }

## spectrogram- — Espectrograma

spectrogram-ceiling = Teto
    .description = Nível que recebe a cor mais forte do mapa
spectrogram-colormap = Mapa de cores
    .description = Cores que a imagem usa do fraco ao forte
spectrogram-colormap-cover = Capa
spectrogram-colormap-grayscale = Tons de cinza
spectrogram-colormap-ice = Gelo
spectrogram-colormap-magma = Magma
spectrogram-colormap-theme = Tema
spectrogram-colormap-viridis = Viridis
spectrogram-direction = Direção
    .description = Borda por onde entram as novas colunas
spectrogram-fft-size = Tamanho da FFT
    .description = Tamanho de análise; maior dá mais detalhe de frequência
spectrogram-floor = Piso
    .description = Nível que recebe a cor mais fraca do mapa
spectrogram-grid = Grade
    .description = Desenhar linhas de grade nas frequências rotuladas
spectrogram-high-bound = Limite superior
    .description = Frequência mais alta que a imagem mostra
spectrogram-history = Histórico
    .description = Colunas mantidas antes que a mais antiga saia
spectrogram-hold-on-pause = Congelar na pausa
    .description = Manter a imagem parada durante a pausa
spectrogram-labels = Rótulos
    .description = Mostrar números de frequência ao longo do eixo onde houver espaço
spectrogram-log-scale = Escala logarítmica
    .description = Dar a cada oitava o mesmo espaço em vez de espaçar por Hz
spectrogram-low-bound = Limite inferior
    .description = Frequência mais baixa que a imagem mostra
spectrogram-section-picture = Imagem
spectrogram-speed = Velocidade
    .description = Colunas adicionadas por segundo enquanto a imagem rola
spectrogram-preset-lab = Laboratório
spectrogram-preset-waterfall = Cascata
spectrogram-preset-ambient = Ambiente
spectrogram-preset-low-end = Graves

## spectrum- — Espectro

spectrum-axis-labels = Rótulos dos eixos
    .description = Marcar a faixa ao longo do painel: oitavas (C1, C2, ...) ou frequências (100, 1k, 10k)
spectrum-bar-gap = Espaço entre barras
    .description = Espaço entre as barras; vãos maiores deixam menos barras
spectrum-bar-width = Largura da barra
    .description = A espessura de cada barra; barras mais finas cabem em mais bandas
spectrum-block-gap = Espaço entre blocos
    .description = A junta entre as células de uma pilha
spectrum-block-height = Altura do bloco
    .description = A altura de cada célula de uma pilha
spectrum-cap-gravity = Gravidade dos picos
    .description = Com que força as marcas de pico caem quando a banda baixa
spectrum-fft-size = Tamanho da FFT
    .description = Janela de análise; curta reage rápido, longa resolve mais fino
spectrum-gradient-base-color = Cor base
    .description = A ponta baixa da rampa própria
spectrum-gradient-cover = Capa
spectrum-gradient-curve = Curva
    .description = Quanto um nível precisa subir antes de tomar a cor da ponta. 1 mistura por igual; mais alto a guarda para os picos
spectrum-gradient-mode = Gradiente
    .description = Colorir as bandas pelo volume: a rampa do tema, as cores da capa com o tema da música ou um par próprio
spectrum-gradient-theme = Tema
spectrum-gradient-tip-color = Cor da ponta
    .description = A ponta alta da rampa própria
spectrum-high-bound-description = A frequência mais alta que as barras analisam
spectrum-high-fft-size = Tamanho da FFT aguda
    .description = Janela de análise das bandas acima da divisão
spectrum-hold-on-pause = Congelar na pausa
    .description = Congelar as barras na pausa em vez de deixá-las cair ao silêncio
spectrum-labels-frequency = Frequência
spectrum-labels-pitch = Nota
spectrum-low-bound-description = A frequência mais baixa que as barras analisam
spectrum-orientation = Orientação
    .description = A borda de onde as bandas crescem
spectrum-outline-bars = Barras com contorno
    .description = Desenhar cada barra como um contorno vazado em vez de uma rampa preenchida
spectrum-outline-width = Espessura do contorno
    .description = Espessura do traço das barras vazadas
spectrum-peak-caps = Marcas de pico
    .description = Manter uma marca no pico recente de cada banda
spectrum-section-bands = Bandas
spectrum-split-at = Dividir em
    .description = Onde as zonas se encontram, ajustado à barra mais próxima
spectrum-split-zones = Zonas de divisão
    .description = Analisar abaixo e acima de uma frequência de divisão com tamanhos de janela diferentes
spectrum-style = Estilo
    .description = Barras clássicas, blocos tipo LED ou uma linha sólida
spectrum-style-bars = Barras
spectrum-style-blocks = Blocos
spectrum-style-line = Linha
spectrum-symmetry = Simetria
    .description = Dobrar o espectro em torno do centro; para frente põe os graves nas bordas, ao contrário os junta no meio
spectrum-symmetry-forward = Direta
spectrum-symmetry-reverse = Inversa
spectrum-preset-retro = Retrô
spectrum-preset-smooth = Suave
spectrum-preset-ambient = Ambiente
spectrum-preset-analyzer = Analisador

## stations- — Rádios

stations-title = Rádios
stations-play = Tocar
    .description = Toca a rádio escolhida
stations-play-count = Tocar { $count } rádios
stations-remove = Remover
stations-remove-count = Remover { $count } rádios
stations-find = Encontrar rádios...
    .description = Abre o diretório de rádios para buscar rádios
stations-manage = Gerenciar rádios...
stations-import = Importar rádios...
stations-import-empty = Esse arquivo não tem URLs de stream
stations-not-a-stream = Esse endereço não toca como stream
stations-checking = Verificando o stream...
stations-is-hls = Esse endereço é um stream HLS, que as rádios não suportam
stations-is-a-playlist = Esse endereço é uma playlist; importe-a pela lista de rádios
stations-not-audio = Essa URL responde com { $kind }, não com áudio
stations-added-unchecked = Adicionada sem verificação: o stream não respondeu ({ $reason })
stations-empty-title = Ainda não há rádios
stations-empty = Encontre uma no diretório ou mantenha sua própria lista nas configurações.
stations-on-air = No ar
stations-unreachable = Não foi possível conectar: { $reason }
stations-clocks = Tempo nesta música e nesta rádio
stations-homepage = Abrir site

## stats- — Estatísticas

stats-bars-daily = Barras diárias; clique em uma para abri-la
stats-bars-days = Barras de { $days } dias; clique em uma para abri-las
stats-bars-hourly = Barras por hora, a visão mais próxima
stats-bars-hours = Barras de { $hours } horas; clique em uma para abrir o dia dela
stats-bars-weekly = Barras semanais; clique em uma para abri-la
stats-bucket-listens =
    { $count ->
        [one] { $count } audição, { $ago } ({ $date })
        [many] { $count } de audições, { $ago } ({ $date })
       *[other] { $count } audições, { $ago } ({ $date })
    }
stats-chart-end-day = Meia-noite
stats-chart-start-all = Primeira audição
stats-chart-start-month = 30 dias atrás
stats-chart-start-week = 7 dias atrás
stats-chart-start-year = Um ano atrás
stats-click-opens = Clique abre as estatísticas
stats-click-section = Clique
stats-count-menu = Contagem
    .description = Em qual período recente o número conta as audições; a lista ao passar o ponteiro sempre mostra todas
stats-empty-all = Nenhuma audição ainda
stats-empty-range = Nenhuma audição neste período
stats-empty-repeats = Nenhuma música tocou mais de uma vez neste período
stats-library-held = { $tracks } faixas, { $size } na memória
stats-now = Agora
stats-open = Abrir estatísticas
stats-open-on-click = Abrir estatísticas ao clicar
    .description = Clique no widget para abrir a janela de estatísticas, o registro completo de audições
stats-play-these-tracks = Tocar estas faixas
stats-play-this-track = Tocar esta faixa
stats-plays-count =
    { $count ->
        [one] { $count } reprodução
        [many] { $count } de reproduções
       *[other] { $count } reproduções
    }
stats-range-all = Desde sempre
stats-range-all-short = Tudo
stats-range-day-short = Dia
stats-range-label = Período
stats-range-month = Este mês
stats-range-month-short = Mês
stats-range-span = De { $from } a { $to }
stats-range-today = Hoje
stats-range-week = Esta semana
stats-range-week-short = Semana
stats-range-year = Este ano
stats-range-year-short = Ano
stats-readout-section = Indicador
stats-section-listens = Audições
stats-section-listens-over-time = Audições ao longo do tempo
stats-section-recent-listens = Audições recentes
stats-section-top-albums = Álbuns mais ouvidos
stats-section-top-artists = Artistas mais ouvidos
stats-section-top-genres = Gêneros mais ouvidos
stats-section-top-tracks = Faixas mais ouvidas
stats-show-change = Mostrar a variação
    .description = Adiciona um chip que compara o período com o anterior, para cima ou para baixo; Desde sempre não tem nada antes
stats-show-number = Mostrar o número
    .description = Mostra a contagem ao lado do ícone; desligado, fica só o ícone, com as contagens ao passar o ponteiro
stats-title = Widget de estatísticas
stats-tooltip-listens = Audições
stats-unknown-row = Não está na sua biblioteca; toque-a pelo painel Histórico
stats-window-title = zyv - Estatísticas

## status- — Barra de status

status-item-count = Contagem
status-item-time = Duração
status-item-albums = Álbuns
status-item-artists = Artistas
status-item-plays = Reproduções
status-count-albums =
    { $count ->
        [one] { $count } álbum
        [many] { $count } de álbuns
       *[other] { $count } álbuns
    }
status-count-artists =
    { $count ->
        [one] { $count } artista
        [many] { $count } de artistas
       *[other] { $count } artistas
    }
status-count-plays =
    { $count ->
        [one] { $count } reprodução
        [many] { $count } de reproduções
       *[other] { $count } reproduções
    }
status-count-selected = { $count } selecionadas
status-count-tracks =
    { $count ->
        [one] { $count } faixa
        [many] { $count } de faixas
       *[other] { $count } faixas
    }
status-readouts = Indicadores
status-scope-selection = Seleção
status-title = Status

## tag- — Marcação de gêneros

tag-genres-empty = Todas as faixas têm gênero. Toque algo para marcá-lo de novo.
tag-genres-heading = Marcar gêneros
tag-genres-input-placeholder = Digite um gênero
tag-genres-keys-hint = 1-8 escolhe uma linha, Shift+1-8 a adiciona à caixa, Ctrl+1-8 a escolhe para o álbum inteiro, Enter aplica o que você digitou, L busca no Last.fm, S pula, Ctrl+Z desfaz
tag-genres-library-loading = A biblioteca ainda está carregando; tente de novo daqui a pouco.
tag-genres-no-file = A biblioteca não tem arquivo para esta faixa.
tag-genres-no-suggestions = Nada para sugerir; digite um gênero.
tag-genres-progress = { $at } de { $total } sem gênero
tag-genres-skip = Pular
tag-genres-thinking = Lendo a vizinhança...
tag-genres-undo = Desfazer
tag-genres-unwritable = Esta faixa está dentro de uma imagem CUE compartilhada, então o gênero dela não pode ser gravado. Pule-a.
tag-genres-window-title = zyv - Marcar gêneros
tag-genres-looking-up = Perguntando ao Last.fm...
tag-genres-lookup = Buscar no Last.fm
tag-genres-auto-lookup = Automaticamente
tag-genres-lookup-found = O Last.fm marca { $artist } como: { $tags }
tag-genres-lookup-none = O Last.fm não tem tags para { $artist }.
tag-genres-lookup-off = As buscas on-line de artistas estão desligadas nas configurações.
tag-genres-why-acoustic =
    { $count ->
        [one] { $count } faixa com som parecido
        [many] { $count } de faixas com som parecido
       *[other] { $count } faixas com som parecido
    }
tag-genres-why-album =
    { $count ->
        [one] { $count } faixa deste álbum
        [many] { $count } de faixas deste álbum
       *[other] { $count } faixas deste álbum
    }
tag-genres-why-artist =
    { $count ->
        [one] { $count } faixa deste artista
        [many] { $count } de faixas deste artista
       *[other] { $count } faixas deste artista
    }
tag-genres-why-lookup = Last.fm
tag-genres-album-too =
    { $count ->
        [one] Marcar o álbum inteiro da faixa e a { $count } faixa irmã
        [many] Marcar o álbum inteiro da faixa e as { $count } de faixas irmãs
       *[other] Marcar o álbum inteiro da faixa e as { $count } faixas irmãs
    }
tag-genres-apply = Aplicar
tag-genres-begin = Começar a fila
tag-genres-col-genre = Gênero
tag-genres-col-match = Correspondência
tag-genres-col-why = Motivo
tag-genres-current-genre = Gênero: { $genre }
tag-genres-idle = Nada está tocando. Comece a fila para percorrer as faixas sem gênero ou toque algo para marcá-lo de novo.
tag-genres-no-genre = Ainda sem gênero
tag-genres-stop = Parar a fila
tag-genres-untagged-count =
    { $count ->
        [one] { $count } faixa sem gênero
        [many] { $count } de faixas sem gênero
       *[other] { $count } faixas sem gênero
    }
tag-genres-write-error = { $name }: { $error }
tag-genres-writing = Gravando { $done } de { $total }...

## tags- — Editor de tags, busca de metadados, renomeação e reparo

tags-editor-add-tag = Adicionar
tags-editor-clear-all = limpar tudo
tags-editor-form-view = Formulário
tags-editor-format-unsupported-all = As tags deste formato ainda não podem ser lidas nem gravadas.
tags-editor-format-unsupported-some = Alguns destes arquivos estão num formato cujas tags ainda não podem ser lidas nem gravadas.
tags-editor-failure-then-notice = { $failure } · { $notice }
tags-editor-unsupported-more = e mais { $count }
tags-editor-guess-button = Deduzir
tags-editor-guess-folded = { $status }; mais { $count } não mostrados
tags-editor-guess-help = / corresponde à pasta acima, %skip% descarta
tags-editor-guess-match-count = { $hits } de { $total } correspondem
tags-editor-guess-no-match = sem correspondência
tags-editor-guess-pattern-label = Padrão
tags-editor-loading = Carregando tags...
tags-editor-look-up = Buscar
tags-editor-multiple-values = Vários valores
    .description = Aparece num campo cujo valor difere entre os arquivos escolhidos
tags-editor-clear-on-save = Limpar ao salvar
tags-editor-additional-tags = Tags adicionais ({ $count })
tags-editor-remove = remover
tags-editor-replace = substituir
tags-editor-replace-apply = Aplicar
tags-editor-replace-find = Localizar
tags-editor-replace-help = Toda correspondência é reescrita. Com regex ligada, $1 insere o primeiro grupo. Os resultados são aparados nas pontas.
tags-editor-replace-ignore-case = Ignorar maiúsculas
tags-editor-replace-match-count = { $hits } de { $total } mudam
tags-editor-replace-regex = Regex
tags-editor-replace-with = Substituir por
    .description = O texto que fica no lugar de cada correspondência
tags-editor-reveal = Mostrar
tags-editor-save-errors = { $count } arquivos falharam; { $error }
tags-editor-saving-progress = Salvando { $done }/{ $total }...
tags-editor-sort-names = Nomes de ordenação
    .description = Mostra também os campos de nome de ordenação
tags-editor-table-view = Tabela
tags-editor-tag-columns = Tags adicionais
tags-editor-tag-field-conflict = o campo { $field } grava esta tag
tags-editor-tag-key-placeholder = Nome da tag
tags-editor-tag-value-placeholder = Valor da tag
tags-editor-tags-section = Tags
tags-editor-unknown-partial = { $count } de { $total }
tags-editor-unread-count = Não foi possível ler as tags de { $failed } de { $total } arquivos
tags-editor-will-clear = será limpo
tags-editor-will-remove = será removida
tags-editor-window-title = zyv - Editor de tags
tags-write-error-copy = não foi possível copiar o arquivo para gravar nele ({ $reason })
tags-write-error-open = não foi possível abrir a cópia para gravar nela ({ $reason })
tags-write-error-write = não foi possível gravar as tags ({ $reason })
tags-write-error-read = não foi possível ler o arquivo ({ $reason })
tags-read-error-not-valid = não é um arquivo { $format } válido
tags-read-error-no-frames = nenhum quadro de áudio MPEG encontrado
tags-write-error-sync = não foi possível gravar a cópia no disco ({ $reason })
tags-write-error-replace = não foi possível pôr a cópia gravada no lugar do arquivo ({ $reason })
tags-write-error-audio-changed = o áudio teria mudado, então o arquivo ficou como estava
tags-write-error-verify = as tags lidas de volta diferem das gravadas, então o arquivo ficou como estava
tags-write-error-other = não foi possível gravar as tags ({ $reason })
tags-write-error-unsupported = ainda não é possível gravar as tags de arquivos { $format }
tags-write-error-fragmented = não é possível gravar tags em um MP4 fragmentado com deslocamentos absolutos
tags-guess-empty-segment = o padrão gera um nome de pasta ou de arquivo vazio
tags-guess-no-placeholders = sem marcadores
tags-guess-placeholders = Marcadores
tags-guess-skip-renders-nothing = %skip% não tem nada para gerar
tags-guess-unclosed = % sem fechar
tags-guess-unknown-placeholder = marcador desconhecido %{ $name }%
tags-matcher-blocked-arm = Arme um campo para aplicar
tags-matcher-blocked-no-match = Nenhuma correspondência para aplicar
tags-matcher-blocked-pick = Escolha uma correspondência
tags-matcher-blocked-writing = Gravando as tags...
tags-matcher-identify = Identificar pelo som
tags-matcher-identify-no-duration = Sem duração da faixa para identificar
tags-matcher-apply = Apply
tags-matcher-match-count =
    { $count ->
        [one] { $count } correspondência
        [many] { $count } de correspondências
       *[other] { $count } correspondências
    }
tags-matcher-no-matches = Nenhuma correspondência encontrada
tags-matcher-pick-match = Escolha uma correspondência
tags-matcher-search-failed = A busca falhou: { $error }
tags-matcher-searching = Buscando...
tags-matcher-tagging = Marcando { $track }
tags-matcher-window-title = zyv - Encontrar metadados
tags-rename-blocked-cue = faixa CUE, sem arquivo próprio
tags-rename-blocked-duplicate = duas faixas dão este nome
tags-rename-blocked-occupied = já há um arquivo ali
tags-rename-blocked-outside-roots = fora de todas as raízes da biblioteca
tags-rename-blocked-unresolved = ainda não está no catálogo
tags-rename-left-at = { $error }; o arquivo agora está em { $path }
tags-rename-move-error = { $name }: { $error }
tags-rename-move-errors = { $count } arquivos falharam; { $error }
tags-rename-moving = Movendo { $done }/{ $total }...
tags-rename-nothing-to-move = Nada para mover
tags-rename-pattern-help = / cria uma pasta a partir da raiz da biblioteca; sem / renomeia no lugar; a extensão acompanha o arquivo
tags-rename-pattern-section = Padrão
tags-rename-preview-section = Prévia
tags-rename-unchanged = inalterado
tags-rename-will-move = { $count } de { $total } serão movidos
tags-rename-window-title = zyv - Renomear arquivos
tags-repair-affected-files = Arquivos afetados
tags-repair-scanning = Scanning...
tags-repair-scanning-count = Scanning { $tested }/{ $found }...
tags-repair-section = Reparo
tags-repair-check-to-repair = Marque um arquivo para repará-lo
tags-repair-count =
    { $count ->
        [one] { $count } arquivo
        [many] { $count } de arquivos
       *[other] { $count } arquivos
    }
tags-repair-count-so-far = { $count } até agora
tags-repair-label-scope = escopo
tags-repair-no-affected = Nenhum arquivo afetado encontrado.
tags-repair-no-folder = Nenhuma pasta para escanear; adicione uma à biblioteca ou escolha uma.
tags-repair-pick-folder = Escolher uma pasta...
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
        [one] { $count } arquivo reparado
        [many] { $count } de arquivos reparados
       *[other] { $count } arquivos reparados
    }
tags-repair-result-failed = Reparados: { $count }; com falha: { $failed }
tags-repair-scan = Scan
tags-repair-scan-first = Escaneie primeiro
tags-repair-scan-hint = Escaneie para encontrar arquivos com tags danificadas que uma regravação conserta.
tags-repair-select-all = Selecionar tudo
tags-repair-select-none = Não selecionar nada
tags-repair-whole-library = Biblioteca inteira
tags-repair-window-title = zyv - Reparo de tags

## tasks- — Tarefas em segundo plano

tasks-acoustic-all-described =
    { $count ->
        [one] A única faixa escaneada está descrita por { $label }
        [many] Todas as { $count } de faixas escaneadas estão descritas por { $label }
       *[other] Todas as { $count } faixas escaneadas estão descritas por { $label }
    }
tasks-acoustic-off = Descrever como as faixas soam está desligado em Configurações, em Biblioteca
tasks-acoustic-partial = { $label } descreve { $embedded } de { $total } faixas escaneadas
tasks-analyzing = Analisando { $progress }
tasks-bake-writing = Gravando tags...
tasks-chip-count =
    { $count ->
        [one] { $count } tarefa
        [many] { $count } de tarefas
       *[other] { $count } tarefas
    }
tasks-convert-starting = Iniciando o ffmpeg...
tasks-converting = Convertendo { $progress }
tasks-count-of-total = { $done } de { $total }
tasks-embedding = Incorporando { $progress }
tasks-plugin-job = { $action } { $progress }
tasks-estimate-at = { $estimate } com { $workers }
tasks-import-failed = A última importação falhou: { $error }
tasks-import-reading = Lendo a lista de curtidas...
tasks-import-unmatched = { $count } sem correspondência nesta biblioteca
tasks-importing = Importando { $progress }
tasks-job-acoustic = Análise acústica
tasks-job-convert = Converter áudio
tasks-job-loved-import = Curtidas do Last.fm
tasks-job-plays-import = Reproduções do Last.fm
tasks-job-replaygain = ReplayGain
tasks-job-scan = Escaneamento da biblioteca
tasks-job-tempo = Análise de andamento
tasks-last-pass-stopped = A última passada parou: { $reason }
tasks-last-run-finished = A última execução terminou: { $count } feitas
tasks-last-run-stopped = A última execução parou após { $count }
tasks-library-busy = A biblioteca está ocupada
tasks-library-scanning = A biblioteca está sendo escaneada
tasks-measuring = Medindo { $progress }
tasks-model-downloading = Um modelo ainda está sendo baixado
tasks-no-library-window = Nenhuma janela de biblioteca está aberta, então estas não podem ser iniciadas daqui
tasks-nothing-to-measure = Nada escaneado para medir ainda
tasks-rg-all-gain =
    { $count ->
        [one] A única faixa tem um ganho para tocar
        [many] Todas as { $count } de faixas têm um ganho para tocar
       *[other] Todas as { $count } faixas têm um ganho para tocar
    }
tasks-rg-partial = { $missing } de { $total } faixas não têm ganho
tasks-scan-folder-count =
    { $count ->
        [one] { $count } pasta
        [many] { $count } de pastas
       *[other] { $count } pastas
    }
tasks-scan-last-scanned = { $folders }; último escaneamento há { $ago }
tasks-scan-never-scanned = { $folders }; nunca escaneado
tasks-scan-no-folders = Nenhuma pasta adicionada ainda. Adicione uma em Configurações, em Biblioteca
tasks-start-analyze-missing = Analisar as que faltam
tasks-start-measure-missing = Medir as que faltam
tasks-start-rescan = Escanear de novo
tasks-stop = Parar
tasks-stopping = Parando...
tasks-tempo-all =
    { $count ->
        [one] A única faixa tem andamento
        [many] Todas as { $count } de faixas têm andamento
       *[other] Todas as { $count } faixas têm andamento
    }
tasks-tempo-counted =
    { $count ->
        [one] A única faixa tem andamento
        [many] { $count } de faixas têm andamento
       *[other] { $count } faixas têm andamento
    }
tasks-tempo-off = Descobrir o andamento das faixas está desligado em Configurações, em Biblioteca
tasks-tempo-partial = { $missing } de { $total } faixas não têm andamento
tasks-tempo-refused =
    { $count ->
        [one] Uma faixa não tem batida que o zyv conseguisse contar
        [many] { $count } de faixas não têm batida que o zyv conseguisse contar
       *[other] { $count } faixas não têm batida que o zyv conseguisse contar
    }
tasks-timing = Medindo andamento { $progress }
tasks-filling = Preenchendo { $progress }
tasks-job-sortnames = Nomes de ordenação
tasks-sortnames-all =
    { $count ->
        [one] O único artista tem nome de ordenação
        [many] Todos os { $count } de artistas têm nome de ordenação
       *[other] Todos os { $count } artistas têm nome de ordenação
    }
tasks-sortnames-non-latin = , { $count } deles fora do alfabeto latino, { $estimate }
tasks-sortnames-nothing = Nada escaneado para buscar ainda
tasks-sortnames-partial = { $missing } de { $total } artistas não têm nome de ordenação
tasks-start-fill-missing = Preencher o que falta
tasks-job-romanize = Romanizar
tasks-reading-takes = ; ler leva { $estimate }
tasks-romanize-all =
    { $count ->
        [one] O único título, álbum ou artista tem nome de ordenação
        [many] Todos os { $count } de títulos, álbuns e artistas têm nome de ordenação
       *[other] Todos os { $count } títulos, álbuns e artistas têm nome de ordenação
    }
tasks-romanize-nothing = Nada escaneado para ler ainda
tasks-romanize-partial = { $missing } de { $total } títulos, álbuns e artistas não têm nome de ordenação
tasks-romanizing = Lendo { $progress }
tasks-romanize-skipped = { $count } foram ignorados por falta do dicionário japonês
tasks-romanize-skipping = { $kanji } deles são kanji e precisam do dicionário japonês de Configurações > Biblioteca
tasks-start-romanize = Romanizar
tasks-tip = Abrir as tarefas da biblioteca
tasks-window-title = zyv - Tarefas
tasks-working-out-missing = Descobrindo o que falta...
tasks-rest-takes = ; o resto leva { $estimate }
tasks-measuring-takes = ; medir leva { $estimate }
tasks-working-out-takes = ; calcular leva { $estimate }
tasks-time-left = ; faltam { $left }
tasks-failed-suffix = ({ $count } com falha)
tasks-file-suffix = - { $file }
tasks-no-beat-suffix = ({ $count } sem batida clara)
tasks-estimate-at-workers = ({ tasks-estimate-at })

## theme- — Troca de tema

theme-toggle-to-dark = Mudar para o tema escuro
theme-toggle-to-light = Mudar para o tema claro

## tile- — Faces dos blocos

tile-face-mosaic = Mosaico de capas
tile-face-tinted = Mosaico tingido
tile-face-gradient = Cartão em gradiente
tile-face-color = Cartão colorido

## toast- — Avisos

toast-copied = Copiado para a área de transferência

## track- — Título e informações da faixa

track-plays-count =
    { $count ->
        [one] { $digits } reprodução
        [many] { $digits } de reproduções
       *[other] { $digits } reproduções
    }
track-title-not-savable = Dê um título à faixa para salvá-la
track-title-saving = Salvando o título...
track-title-window-title = zyv - Renomear faixa
track-info-color-output-chip = Colorir o chip de saída
    .description = Mostra na cor do chip a volta ao mixer compartilhado ou uma faixa reamostrada; desligado, um pequeno sinal de aviso indica isso
track-info-cycle-every = Alternar a cada
    .description = Quanto tempo cada conjunto de linhas aparece antes do próximo
track-info-cycle-rows = Alternar linhas
    .description = Alterna entre as linhas em vez de mostrar todas de uma vez
track-info-delay = Atraso
    .description = Quanto tempo uma linha rolando para em cada ponta
track-info-marquee = Letreiro
    .description = O que uma linha longa demais para o painel faz
track-info-menu-overflow = Transbordo
track-info-next = A seguir: { $line }
track-info-opening = abrindo...
track-info-output-fallback = O dispositivo recusou a saída exclusiva, então a reprodução está passando pelo mixer compartilhado. O dispositivo informou: { $reason }
track-info-output-resample-exclusive = Este arquivo é de { $source } kHz e a placa aceitou { $device } kHz, então cada amostra é convertida na saída. O dispositivo não quis rodar na taxa do próprio arquivo.
track-info-output-resample-mixer = Este arquivo é de { $source } kHz e o mixer está rodando a { $device } kHz, então cada amostra é convertida na saída. O modo exclusivo entregaria à placa a taxa do próprio arquivo.
track-info-output-resample-exclusive-stream = Este stream é de { $source } kHz e a placa aceitou { $device } kHz, então cada amostra é convertida na saída. O dispositivo não quis rodar na taxa do próprio stream.
track-info-output-resample-mixer-stream = Este stream é de { $source } kHz e o mixer está rodando a { $device } kHz, então cada amostra é convertida na saída. O modo exclusivo entregaria à placa a taxa do próprio stream.
track-info-overflow-loop = Repetir
track-info-overflow-scroll = Rolar
track-info-overflow-truncate = Cortar
track-info-queued-count = { $count } na fila
track-info-row-size = Tamanho da linha { $number }
    .description = O tamanho do texto desta linha
track-info-speed = Velocidade
    .description = A velocidade com que uma linha longa rola
track-info-text-size = Tamanho do texto
    .description = O tamanho do texto
track-info-preset-ticker = Letreiro
track-info-preset-stacked = Empilhado
track-info-preset-technical = Técnico
track-info-preset-rotating = Rotativo

## tracking- — Acompanhamento da reprodução

tracking-title = Acompanhamento
tracking-follow = Acompanhar o que toca
    .description = Revela e rola até a faixa que está tocando sempre que ela muda
tracking-resume = Voltar quando ocioso
    .description = Volta à faixa que está tocando quando você para de navegar
tracking-smooth = Rolagem suave
    .description = Desliza até a faixa em vez de pular

## transport- — Transporte

transport-favourite-add = Adicionar aos favoritos
transport-favourite-half-here = Favorita aqui, não no serviço do plugin. Clique para adicioná-la lá
transport-favourite-half-there = Favorita no serviço do plugin, não aqui. Clique para adicioná-la aqui
transport-favourite-nothing = Nada para favoritar
transport-favourite-remove = Remover dos favoritos
transport-live = AO VIVO
transport-live-opening = Conectando à rádio
transport-opening-track = Abrindo a faixa
transport-live-reconnecting = O stream caiu; reconectando
transport-live-dropped = O stream acabou
transport-live-jump = Ir para o ao vivo
transport-pieces = Elementos
    .description = Arraste ao longo de uma linha para reordenar e entre linhas para mover; o x e o mais de um chip ocultam e mostram

## tray- — Bandeja do sistema

tray-open = Abrir
tray-pause = Pausar
tray-play = Tocar
tray-quit = Sair

## unit- — Unidades

unit-percent = { $value }%

## updater- — Atualizador

updater-already-latest = Esta já é a versão mais recente
updater-checksum-mismatch = o checksum do download é { $digest }, não o { $expected } que a versão informa
updater-checksum-missing-entry = { $sums } não tem entrada para { $name }
updater-no-asset = A versão não tem nenhum download chamado { $name }
updater-no-checksums = A versão não tem { $sums }
updater-no-release-build = Esta compilação não se atualiza sozinha; obtenha as versões novas onde você obteve esta
updater-overran = O download foi maior do que a versão dizia que seria
updater-short = O download parou após { $done } de { $bytes } bytes
updater-size-mismatch = O servidor anunciou { $claimed } bytes, mas a versão tem { $bytes } bytes

## valign- — Alinhamento vertical

valign-row = Alinhamento vertical
    .description = Onde o conteúdo fica quando o painel tem altura sobrando
valign-top = Em cima
    .description = Põe o conteúdo em cima
valign-middle = No meio
valign-bottom = Embaixo

## viz- — Seções dos visualizadores

viz-section-analysis = Análise
viz-section-color = Cor
viz-section-peaks = Picos
viz-section-playback = Reprodução
viz-section-scale = Escala
viz-section-signal = Sinal

## volume- — Volume

volume-item-icon = Ícone
volume-item-slider = Controle
volume-item-percent = Porcentagem
    .description = O volume como número
volume-pieces = Elementos
    .description = Arraste ao longo da barra para reordenar; arraste entre as linhas, ou use o x e o mais de um chip, para ocultar e mostrar. Com a porcentagem oculta, a dica do alto-falante a mostra
volume-readout = Indicador
    .description = Mostra o nível em porcentagem ou como o ganho em decibéis que aplica
volume-readout-decibels = Decibéis
volume-readout-percent = Porcentagem
volume-stretch = Esticar
    .description = Deixa o controle preencher o painel em vez de limitar a largura
volume-tip-mute = Silenciar
volume-tip-mute-level = Silenciar, { $level }
volume-tip-unmute = Ativar som
volume-tip-unmute-level = Ativar som, { $level }
volume-preset-fader = Fader
volume-preset-icon-only = Só ícone

## vu- — Medidor VU

vu-ballistics = Balística
    .description = VU integra o volume devagar; Pico sobe de uma vez e desce suave
vu-ballistics-peak = Pico
vu-ballistics-vu = VU
vu-cap-gravity = Gravidade dos picos
    .description = Com que força as marcas de pico caem quando o medidor baixa
vu-channels = Canais
    .description = Separar o par estéreo ou juntar em um só medidor
vu-channels-mono = Mono
vu-channels-stereo = Estéreo
vu-db-scale = Escala dB
    .description = Desenhar linhas de grade com rótulos nas marcas de dB atrás dos medidores
vu-gradient-mode = Gradiente
    .description = Colorir os medidores pelo nível: a rampa do tema, as cores da capa com o tema da música ou um par próprio
vu-hold-on-pause = Congelar na pausa
    .description = Congela os medidores na pausa em vez de deixá-los cair ao silêncio
vu-orientation = Orientação
    .description = A borda de onde os medidores crescem
vu-peak-caps = Marcas de pico
    .description = Manter uma marca no pico recente de cada medidor
vu-section-meter = Medidor
vu-segment-gap = Espaço entre segmentos
    .description = A junta entre as células de uma pilha
vu-segment-height = Altura do segmento
    .description = A altura de cada célula de uma pilha
vu-style = Estilo
    .description = Uma coluna sólida ou segmentos tipo LED
vu-style-continuous = Contínuo
vu-style-segments = Segmentos
vu-preset-analog = Analógico
vu-preset-led-ladder = Escada de LEDs
vu-preset-peak-hold = Retenção de pico
vu-preset-mono-strip = Faixa mono

## wall- — Murais de blocos

wall-dim-always = Sempre
    .description = Mantém os blocos recuados mesmo quando nada toca; só o bloco sob o ponteiro aparece por inteiro
wall-dim-amount = Intensidade do esmaecimento
    .description = O quanto os outros blocos esmaecem; 100% os esconde
wall-gap = Espaço
    .description = Espaço entre os blocos
wall-name-alignment = Alinhamento do nome
    .description = Alinha as legendas sob os blocos
wall-rounding = Arredondamento
    .description = Arredonda os cantos de cada bloco; 100% é um círculo
wall-section-picking = Seleção
wall-show-counts = Mostrar contagens
    .description = A contagem de álbuns e faixas sob cada nome
wall-tile-size = Tamanho do bloco
    .description = A borda mais larga dos blocos; as colunas dividem a largura do painel por igual

## waveform- — Forma de onda

waveform-bar-gap = Espaço entre barras
    .description = Espaço entre as barras; sem espaço elas se fundem numa só forma
waveform-bar-width = Largura da barra
    .description = Largura de cada barra da faixa
waveform-outline = Contorno
    .description = Traçar o contorno das barras em vez de preenchê-las
waveform-loudness = Faixa de loudness
    .description = Desenhar a intensidade como uma faixa mais plana dentro dos picos
waveform-shade-played = Sombrear o tocado
    .description = Tingir o fundo atrás da parte já tocada
waveform-split-bars = Cores de barra separadas
    .description = Colorir as barras de cada lado do cursor com cores próprias
waveform-played-bars = Barras tocadas
    .description = Cor das barras atrás do cursor de reprodução
waveform-unplayed-bars = Barras não tocadas
    .description = Cor das barras à frente do cursor de reprodução
waveform-gradient-mode = Origem da cor
    .description = De onde as barras tiram suas cores
waveform-scrobble-marker = Marca de scrobble
    .description = Marcar o ponto em que a faixa conta como scrobblada
waveform-bookmarks = Marcadores
    .description = Mostrar os marcadores da faixa como setas ao longo da borda inferior
waveform-split-channels = Separar canais
    .description = Desenhar os canais esquerdo e direito em linhas separadas
waveform-live-mode = Forma ao vivo
    .description = O que a faixa desenha enquanto toca uma transmissão ao vivo
waveform-live-trace = Traço
waveform-live-motion = Movimento
waveform-live-window = Janela ao vivo
    .description = Segundos da transmissão cobertos pelo traço em movimento
waveform-live-expression = Expressão de movimento
    .description = A forma desenhada para uma transmissão ao vivo, em x e no tempo t
waveform-live-expression-error = { $reason }, então a barra desenha a forma padrão
waveform-section-live = Ao vivo
waveform-streaming = TRANSMITINDO
waveform-unavailable = Sem forma de onda para esta faixa
waveform-preset-progress = Progresso
waveform-preset-solid = Sólido
waveform-preset-outline = Contorno
waveform-preset-stereo = Estéreo
waveform-preset-blocks = Blocos

## welcome- — Boas-vindas e tour

welcome-add-folder = Adicionar pasta
welcome-folder-added = { $folder } agora está na biblioteca; as faixas aparecem à medida que são lidas
welcome-folder-busy = A biblioteca está ocupada; adicione { $folder } de novo quando ela terminar
welcome-and = e
welcome-back = Voltar
welcome-card-menubar-title = Barra de menus
welcome-card-music-title = Música
welcome-card-panels-title = Painéis
welcome-card-playback-title = Reprodução
welcome-card-rearranging-title = Reorganizar
welcome-card-settings-title = Configurações
welcome-close = Fechar
welcome-design-mode-note = Reorganizar exige o modo de design, ligado por padrão no topo desse menu. Desligado, ele trava o layout, para que uma configuração pronta não saia do lugar.
welcome-done = Concluído
welcome-drop-note = Solte na borda de um painel para dividir ali ou no meio para dividir um grupo de abas; “Destacar” no menu dele o põe numa janela própria.
welcome-key-left-click = Clique esquerdo
welcome-key-middle-mouse = Botão do meio
welcome-layout-note = Salve uma organização como layout; um espaço de trabalho junta layouts e paleta num visual que dá para compartilhar.
welcome-menu-add = Adicionar ao menu de aplicativos
    .description = Adiciona um atalho e associações de arquivo para esta AppImage
welcome-menu-failed = Não foi possível adicionar a entrada de menu
welcome-menu-not-now = Agora não
welcome-menu-note = Uma AppImage não se registra sozinha. Isto adiciona um atalho e as associações de arquivos de áudio; nada fora da sua pasta pessoal muda.
welcome-menu-title = Adicionar o zyv ao menu de aplicativos?
welcome-menubar-after = duas vezes para deixá-la fixa.
welcome-menubar-before = Com a barra de menus oculta, segure
welcome-menubar-mid = para fazê-la flutuar de volta sobre o painel, ou toque
welcome-music-note = O zyv a escaneia para a biblioteca e os arquivos ficam onde estão. Mais pastas entram nas configurações, em Biblioteca.
welcome-next = Próximo
welcome-or = ou
welcome-panels-note = Toda superfície é um painel, e o menu Painéis da barra de menus abre mais deles.
welcome-playback-after = avança e volta.
welcome-playback-before = toca e pausa;
welcome-quickplay-after = e ela toca.
welcome-quickplay-before = abre a reprodução rápida: digite uma faixa, aperte
welcome-rearrange-after = em qualquer lugar de um painel para movê-lo.
welcome-rearrange-before = Arraste uma aba ou segure
welcome-settings-hint-after = abre as configurações: a paleta, a transparência e o comportamento.
welcome-shelf-caption = Escolher um substitui o visual da janela principal e fecha o tour. Esta janela fica sempre em Aplicativo > Boas-vindas.
welcome-stage-lead-quick-start = Escolha um espaço de trabalho e a janela principal muda para ele: layouts, paleta, o visual inteiro.
welcome-stage-lead-welcome = Um player e uma biblioteca de música que você mesmo organiza.
welcome-stage-title-quick-start = Início rápido
welcome-stage-title-welcome = Boas-vindas ao zyv
welcome-step-hint-after = , ou os botões abaixo.
welcome-step-hint-before = Avance com
welcome-tile-by = por { $author }
welcome-tour-intro = Um tour rápido por onde a música entra e onde o visual é definido. Termina na estante de espaços de trabalho incluídos, a um clique cada.
welcome-window-title = zyv - Boas-vindas

## window- — Controles da janela

window-controls-close = Fechar
window-controls-maximize = Maximizar
window-controls-mini-toggle = Alternar mini
window-controls-minimize = Minimizar
window-controls-pieces = Botões
    .description = Arraste ao longo da barra para reordenar; arraste entre as linhas, ou use o x e o mais de um chip, para ocultar e mostrar. O botão mini aparece quando há um layout mini atribuído
window-controls-pin = Fixar
window-controls-pin-mini-only = Fixar só no mini
    .description = Mostra o botão de fixar só enquanto a janela está no layout mini. Fixar no Wayland exige o KWin e uma instalação fora do Flatpak
window-controls-pin-tip-off = Parar de manter acima das outras janelas
window-controls-pin-tip-on = Manter acima das outras janelas
window-controls-style = Estilo
    .description = Ícones planos ou os semáforos do macOS
window-controls-style-icons = Ícones
window-controls-title = Controles da janela
window-controls-traffic-lights = Semáforos

## workspace- — Espaços de trabalho

workspace-apply-body = Isto substitui o visual inteiro: layouts, paleta e aparência.
workspace-apply-failed = Não foi possível ler este espaço de trabalho, então nada mudou.
workspace-apply-imported-body = Ele foi salvo nos seus espaços de trabalho. Aplicá-lo agora substitui o visual inteiro: layouts, paleta e aparência.
workspace-apply-imported-title = "{ $name }" importado
workspace-apply-screen-shader-named = Aplica o shader sobreposto { $name } sobre a janela inteira.
workspace-apply-screen-shader-plain = Aplica um shader sobreposto sobre a janela inteira.
workspace-apply-shader-count =
    { $count ->
        [one] Inclui { $count } shader: { $names }
        [many] Inclui { $count } de shaders: { $names }
       *[other] Inclui { $count } shaders: { $names }
    }
workspace-requires-missing =
    { $count ->
        [one] Usa um plugin que não está rodando: { $plugins }
        [many] Usa { $count } de plugins que não estão rodando: { $plugins }
       *[other] Usa { $count } plugins que não estão rodando: { $plugins }
    }
workspace-apply-shaders-approve-body = Aprovar deixa que eles rodem nesta máquina. Aplicar sem eles deixa o visual pelado, com os shaders ainda no conjunto dele.
workspace-apply-shaders-plain-body = Aplicar sem eles deixa o visual pelado, com os shaders ainda no conjunto dele.
workspace-byline-author = por { $author }
workspace-byline-version = versão { $version }
workspace-context-add-panel = Adicionar painel
workspace-dialog-apply = Aplicar
workspace-dialog-apply-title = Aplicar "{ $name }"?
workspace-dialog-approve-apply = Aprovar e aplicar
workspace-dialog-cancel = Cancelar
workspace-dialog-close = Fechar
workspace-dialog-close-title = Fechar "{ $name }"?
workspace-dialog-export = Exportar
workspace-dialog-layout-name-placeholder = Nome do layout
workspace-dialog-not-now = Agora não
workspace-dialog-overwrite = Sobrescrever
workspace-dialog-overwrite-title = Sobrescrever "{ $name }"?
workspace-dialog-save = Salvar
workspace-dialog-save-layout-title = Salvar layout
workspace-dialog-save-workspace-title = Salvar espaço de trabalho
workspace-dialog-with-shaders = Com shaders
workspace-dialog-without-shaders = Sem shaders
workspace-dialog-workspace-name-placeholder = Nome do espaço de trabalho
workspace-drop-add-queue = Adicionar à fila
workspace-drop-play-now = Tocar agora
workspace-hint-or = ou
workspace-hint-then = e depois
workspace-import = Importar
workspace-launcher-hint = Adicione seu primeiro painel para começar a montar, ou escolha uma predefinição em Espaço de trabalho > Aplicar espaço de trabalho
workspace-launcher-need-help = Precisa de ajuda?
workspace-launcher-open-welcome = Abrir a janela de boas-vindas
workspace-launcher-title = Uma janela vazia
workspace-layout-apply-body = Isto substitui o layout atual desta janela.
workspace-layout-overwrite-body = Isto substitui o layout salvo pelo atual.
workspace-layout-preset-restore-failed = Não foi possível restaurar a predefinição de layout desta janela, então ela começa vazia.
workspace-layout-restore-failed = Não foi possível restaurar o layout salvo, então esta janela começa vazia.
workspace-mini-tip-back = Voltar ao layout completo
workspace-mini-tip-shrink = Reduzir ao player mini
workspace-overwrite-body = Isto substitui o espaço de trabalho salvo pelo visual atual.
workspace-panel-locked-close-body = Este painel está fixado no lugar. Fechá-lo o tira do layout.
workspace-save-current = Salvar o atual
workspace-screen-shader-hint-before = Desligue-o quando quiser com
workspace-workspace-restore-failed = Não foi possível restaurar o layout do espaço de trabalho, então esta janela começa vazia.
workspace-shipped-default = (Padrão)
workspace-shipped-default-blurb = O visual do zyv recém-instalado: superfícies translúcidas sobre a área de trabalho, sem moldura de janela, sem tingimento pela capa. O ponto de partida do qual todos os outros visuais daqui se afastam.
workspace-shipped-critters-blurb = O aplicativo inteiro como uma gravura de 1 bit: um pontilhado ordenado em toda superfície, tons que se esmagam com o subgrave e um muro de ruído que se contorce com a música, à maneira das gravuras que o inspiraram.
workspace-shipped-diffuse-blurb = Só o álbum que está tocando: a capa e o cartão de reprodução como um grupo que preenche a janela, superfícies transparentes sobre o fundo, sem emendas. A biblioteca, a fila e a letra esperam numa gaveta na borda direita, deslizando sobre a música quando o ponteiro para na alça. Monocromático, então a cor vem das capas.
workspace-shipped-metro-blurb = Painéis planos e linhas espaçosas em Segoe UI, com o tema pela capa ligado para que a paleta inteira siga a capa que estiver tocando.
workspace-shipped-phosphor-blurb = Tudo em monoespaçada. Consolas, verde no preto, sem capa na reprodução rápida: um terminal que por acaso toca música.
workspace-shipped-vinylux-blurb = A capa renderizada como um CD circular, os campos de metadados à esquerda e as faixas agrupadas por álbum com pontos de avaliação.
workspace-shipped-dentreck-blurb = O layout com o qual este projeto inteiro discute. Painéis opacos, colunas de filtro por artista e álbum, uma tabela de faixas densa e a barra de menus bem onde sempre esteve.
workspace-shipped-llama-klangor-blurb = Outro player clássico do jeito que você lembra, e não do jeito que era: Tahoma, escuro, sem moldura, um espectro pontilhado no topo e um modo persiana no layout mini.

## dictionary- — Dicionários de leitura

dictionary-summary-ipadic = O dicionário japonês por trás das leituras de kanji. Sem ele, kana e hangul ainda são romanizados e o chinês ainda é lido em pinyin, mas um título em kanji é ignorado
font-picker-default = Padrão
font-picker-search = Buscar fontes
status-report-indexed = { $count } indexadas
status-report-unchanged = { $count } sem alteração
status-report-untagged = { $count } sem tags
status-report-removed = { $count } removidas
status-report-unreachable =
    { $count ->
        [one] { $count } pasta inacessível
        [many] { $count } pastas inacessíveis
       *[other] { $count } pastas inacessíveis
    }
status-report-stopped-early = interrompido antes do fim
status-report-updated = { $count } atualizadas
status-report-renamed = { $count } renomeadas

## reason-
reason-no-connection = sem conexão
reason-not-utf8 = o conteúdo não é UTF-8 válido
reason-cut-short = a solicitação foi interrompida: há um comando esperando
reason-bad-url = endereço inválido
reason-unknown-scheme = o endereço não é http nem https
reason-too-many-redirects = redirecionamentos demais
reason-bad-status = não foi possível ler a linha de status da resposta
reason-bad-header = não foi possível ler um cabeçalho da resposta
reason-http-error = erro do protocolo HTTP
reason-bad-proxy = configuração de proxy inválida
reason-proxy-unreachable = não foi possível alcançar o proxy
reason-proxy-refused = o proxy recusou as credenciais
reason-host-not-found = o nome do host não foi encontrado
reason-connect-failed = não foi possível estabelecer a conexão
reason-network-error = a conexão caiu
reason-service-returned = o serviço respondeu { $status }
reason-server-returned = o servidor respondeu { $status }
reason-no-trash = nenhuma lixeira utilizável
reason-not-trashed = não foi possível mover para a lixeira
reason-not-appimage = o zyv não está rodando de uma AppImage
reason-no-data-folder = nenhuma pasta de dados do usuário para pôr a entrada
reason-nothing-to-measure = não sobrou nada para medir
reason-nothing-to-analyze = não sobrou nada para analisar
reason-nothing-to-romanize = não sobrou nada para romanizar
reason-cancelled = cancelado
reason-server-error = o servidor retornou um erro
reason-unrecognized-answer = a resposta não foi entendida
reason-no-token = nenhum token na resposta
reason-no-session = nenhuma sessão na resposta
reason-no-weights = este modelo não tem pesos
reason-no-audiodb-key = nenhuma chave do TheAudioDB
reason-no-acoustid-key = nenhuma chave de aplicativo do AcoustID
reason-no-image = o servidor não retornou nenhuma imagem
reason-system-eacces = permissão negada
reason-system-eperm = operação não permitida
reason-system-enoent = arquivo ou pasta inexistente
reason-system-enospc = não há espaço no disco
reason-system-edquot = cota de disco excedida
reason-system-erofs = o disco é somente leitura
reason-system-eexist = já existe
reason-system-eisdir = é uma pasta
reason-system-enotdir = uma parte do caminho não é uma pasta
reason-system-enotempty = a pasta não está vazia
reason-system-eio = erro de entrada/saída
reason-system-ebusy = arquivo ou dispositivo ocupado
reason-system-etxtbsy = o arquivo está em uso
reason-system-exdev = está em outro sistema de arquivos
reason-system-enametoolong = o nome é longo demais
reason-system-eloop = links simbólicos demais
reason-system-emfile = arquivos abertos demais
reason-system-enomem = memória insuficiente
reason-system-econnrefused = conexão recusada
reason-system-etimedout = tempo de conexão esgotado
reason-system-ehostunreach = não foi possível alcançar o host
reason-system-enetunreach = não foi possível alcançar a rede
reason-system-econnreset = a conexão foi redefinida
reason-system-epipe = a conexão foi fechada
