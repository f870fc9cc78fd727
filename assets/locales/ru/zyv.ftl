### Тексты zyv на русском языке (ru). Этот ресурс повторяет исходный (en-CA)
### ключ в ключ и в том же порядке.
###
### Глоссарий: одно слово на одно понятие во всём ресурсе.
###   track = трек · album = альбом · artist = исполнитель · queue = очередь
###   playlist = плейлист · panel = панель · workspace = рабочая область
###   layout = макет · shader = шейдер · preset = пресет
###   pass = проход (анализа) · scrobble = скроббл, скробблинг
###   listen = прослушивание · library = медиатека · tag = тег · cover = обложка
###   folder = папка · file = файл · settings = настройки · bookmark = закладка
###   favourite = избранное · chip = плашка · tile = плитка
###   seek bar = полоса перемотки · tooltip = подсказка · source = источник
###   signal = сигнал · route = маршрут
###   Названия форматов, протоколов и сервисов (FLAC, ReplayGain, MPRIS,
###   Last.fm, Subsonic, MilkDrop, WGSL) не переводятся. Существительные после
###   чисел согласуются через выбор по формам one, few, many и other.

## about- — О программе

about-check-failed = Не удалось связаться с GitHub
about-check-for-updates = Проверить обновления
about-checking = Проверка...
about-download = Скачать
about-downloading = Загрузка... { $percent } %
about-get-it = Получить
about-license-lead = Лицензия:
about-notice-lead = Уведомления третьих сторон:
about-release-notes = Примечания к выпуску
about-restart-now = Перезапустить
about-up-to-date = У вас последняя версия
about-update-failed = Не удалось обновиться: { $error }
about-version = Версия { $version }
about-version-available = Доступна версия { $version }
about-version-ready = Версия { $version } готова
about-window-title = zyv — О программе
about-copyright = Авторские права

## ago- — Сколько времени прошло

ago-just-now = только что
ago-minutes = { $count } мин назад
ago-hours = { $count } ч назад
ago-days = { $count } дн. назад
ago-weeks = { $count } нед. назад
ago-years = { $count } г. назад

## align- — Выравнивание

align-row = Выравнивание
    .description = Куда сдвигается содержимое, когда у панели остаётся свободное место

## arrange- — Расстановка плашек

arrange-shown = Показаны
    .description = Расставленные плашки в том порядке, в котором они показываются
arrange-hidden = Скрыты
    .description = Нерасставленные плашки; перетащите одну наверх, чтобы показать её
arrange-add-row = Добавить ряд

## art- — Карусель обложек

art-always = Держать обложки отодвинутыми, даже когда ничего не играет; целиком видна только обложка под указателем
art-convert = Преобразовать...
    .description = Преобразовать выбранные треки в другой формат
art-covers-section = Обложки
art-desaturate = Делать серыми все обложки, кроме обложки играющего альбома; при наведении обложка снова становится цветной
art-dim-while-playing = Приглушать все обложки, кроме обложки играющего альбома; при наведении обложка снова светится
art-disc-style = Вид диска
art-edit-tags = Изменить теги...
    .description = Открыть редактор тегов для выбранных треков
art-fill-panel = Заполнить панель
art-follow-description = Прокручивать к играющему альбому при каждой смене трека
art-glow = Свечение
art-label-position = Положение подписи
art-letter-rail = Полоса букв
art-layout-section = Макет
art-perspective = Перспектива
art-recede = Отступ вглубь
art-spacing = Интервал
art-stride = Шаг
art-visible = Видимые обложки
art-tilt = Наклон
art-reflections = Отражения
art-resume-description = Возвращаться к играющему альбому, когда вы перестали листать
art-shadows = отбрасываемая тень
art-smooth-description = Плавно переезжать к альбому, а не перескакивать
art-title = Карусель альбомов
art-vertical-layout = Вертикальный макет
art-preset-gallery = Галерея
art-preset-spotlight = Прожектор
art-preset-browse = Обзор
art-preset-jukebox = Музыкальный автомат

## artist- — Сетка исполнителей

artist-grid-clear-picked = Снять выбор исполнителей
    .description = Снять выбор исполнителей в этой сетке
artist-grid-desaturate = Обесцвечивать при воспроизведении
artist-grid-dim-while-playing = Приглушать при воспроизведении
artist-grid-follow-description = Прокручивать к играющему исполнителю при каждой смене трека
artist-grid-group-mode = Одна плитка на
    .description = Указанный исполнитель альбома оставляет гостей записи вместе с тем, кто её выпустил; исполнитель трека выносит каждое участие на отдельную плитку
artist-grid-pick-filters = Выбор фильтрует медиатеку
    .description = Щелчок по исполнителю сужает медиатеку до этого исполнителя
artist-grid-play-artists =
    { $count ->
        [one] Воспроизвести { $count } исполнителя
        [few] Воспроизвести { $count } исполнителей
        [many] Воспроизвести { $count } исполнителей
       *[other] Воспроизвести { $count } исполнителя
    }
artist-grid-portraits = Портреты исполнителей
    .description = Показывать собственное фото каждого исполнителя: оно ищется один раз по имени и хранится на диске; если выключено, показывается обложка первого альбома
artist-grid-resume-description = Возвращаться к играющему исполнителю, когда вы перестали листать
artist-grid-section-grouping = Группировка
    .description = Как исполнители группируются по плиткам
artist-grid-show-names = Показывать имена
    .description = Подписывать исполнителя под каждой плиткой, а не только при наведении
artist-grid-smooth-description = Плавно переезжать к исполнителю, а не перескакивать
artist-grid-tally =
    { $albums ->
        [one] { $albums } альбом, треков: { $tracks }
        [few] { $albums } альбома, треков: { $tracks }
        [many] { $albums } альбомов, треков: { $tracks }
       *[other] { $albums } альбома, треков: { $tracks }
    }
artist-grid-track-artist = Исполнитель трека
    .description = Отдельная плитка для каждого исполнителя трека
artist-grid-preset-spotlight = Прожектор
artist-grid-preset-compact = Компактно
artist-grid-preset-browse = Обзор
artist-grid-preset-shelf = Полка
artist-grid-preset-portraits = Портреты

## autoeq- — AutoEq

autoeq-window-title = AutoEq
autoeq-placeholder = Найти наушники или IEM (например, HD 600, AirPods, Zero)...
autoeq-search = Искать в AutoEq
autoeq-searching = Поиск...
autoeq-loading = Загрузка базы AutoEq...
autoeq-none = Нет профилей наушников по запросу «{ $text }»
autoeq-failed = Ошибка AutoEq: { $reason }
autoeq-apply = Применить
autoeq-applied = Применено
autoeq-import-file = Импортировать файл пресета
autoeq-save = Сохранить
autoeq-saved = Сохранено
    .description = Этот профиль сохранён на этом компьютере
autoeq-saved-info = Сохранено как «{ $name }»
autoeq-save-failed = Не удалось записать файл пресета
autoeq-applied-info = Применено: { $name } ({ $source })
autoeq-applied-info-preamp = Применено: { $name } ({ $source }), предусиление { $db } дБ
autoeq-imported-info = Импортировано: { $name }
autoeq-imported-info-preamp = Импортировано: { $name }, предусиление { $db } дБ
autoeq-read-failed = Не удалось открыть файл: { $reason }
autoeq-parse-failed = Не удалось прочитать профиль: { $reason }
autoeq-import-untitled = Свой

## bake- — Встраивание метаданных

bake-window-title = zyv — Встраивание
bake-title = Встроить сохранённые метаданные
bake-intro = Записывает сохранённые метаданные в сами файлы, чтобы их видел и другой плеер. Ничего не пересчитывается.
bake-formats = Только MP3 и FLAC; прочие форматы и треки CUE пропускаются
bake-source-lyrics = Тексты песен
bake-source-gain = ReplayGain
bake-source-acoustic = Акустические описания
bake-detail-nothing = нечего встраивать
bake-detail-only-skipped = нечего записывать, пропущено: { $skipped }
bake-detail-writes =
    { $count ->
        [one] { $count } файл к записи
        [few] { $count } файла к записи
        [many] { $count } файлов к записи
       *[other] { $count } файла к записи
    }
bake-detail-writes-skipped =
    { $count ->
        [one] { $count } файл к записи, пропущено: { $skipped }
        [few] { $count } файла к записи, пропущено: { $skipped }
        [many] { $count } файлов к записи, пропущено: { $skipped }
       *[other] { $count } файла к записи, пропущено: { $skipped }
    }
bake-error-read = Не удалось прочитать медиатеку: { $error }
bake-survey-counting = Просмотр медиатеки...
bake-survey-progress = Чтение тегов: { $done } из { $total }
bake-nothing-to-embed = Встраивать нечего: в файлах уже есть всё, что сохранил zyv
bake-rewrites =
    { $count ->
        [one] Будет перезаписан { $count } файл
        [few] Будут перезаписаны { $count } файла
        [many] Будут перезаписаны { $count } файлов
       *[other] Будут перезаписаны { $count } файла
    }
bake-hint-before = Нажмите
bake-hint-key = Enter
bake-hint-after = для встраивания
bake-embed = Встроить
bake-cancel = Отмена
bake-summary-files =
    { $count ->
        [one] { $count } файл
        [few] { $count } файла
        [many] { $count } файлов
       *[other] { $count } файла
    }
bake-summary-updated = Обновлено: { $files }
bake-summary-stopped = Остановлено, обновлено: { $files }
bake-summary-skipped = , пропущено: { $count }
bake-summary-failed = , с ошибкой: { $count }

## biography- — Биография

biography-active-between = Активность: { $from }–{ $to }
biography-active-since = Активность с { $from }
biography-background = Фон
    .description = Показывать фото исполнителя бледно за текстом
biography-background-opacity = Непрозрачность фона
    .description = Насколько заметно фоновое изображение
biography-cycle = Смена изображений в шапке
    .description = Листать фото исполнителя в шапке
biography-cycle-interval = Интервал смены
    .description = Сколько держится каждое изображение шапки до следующего
biography-fill-width = На всю ширину
    .description = Растянуть изображение шапки на всю ширину панели
biography-flag = Флаг страны
    .description = Показывать флаг страны исполнителя
biography-from-lastfm = С Last.fm
biography-header-banner = Узкая полоса
    .description = Показывать изображение шапки узкой полосой
biography-header-blur = Вписать с размытым фоном
    .description = Вписать изображение в шапку целиком, а остальное заполнить размытой копией
biography-header-fanart = Фан-арт
    .description = Предпочитать широкий фан-арт для шапки
biography-header-height = Высота шапки
    .description = Какой высоты шапка
biography-header-image = Изображение в шапке
    .description = Показывать фото исполнителя вверху
biography-header-overlay = Название на шапке
    .description = Писать имя исполнителя поверх изображения шапки
biography-keep-aspect = Сохранять пропорции
    .description = Сохранять исходные пропорции изображения шапки
biography-listeners-count =
    { $count ->
        [one] { $count } слушатель
        [few] { $count } слушателя
        [many] { $count } слушателей
       *[other] { $count } слушателя
    }
biography-looking-up = Поиск: { $name }
biography-name-source = Имя из
    .description = Какой тег называет исполнителя, чья биография показывается
biography-no-artist-tag = Нет тега исполнителя
    .description = Показывается, когда у играющего трека нет тега исполнителя
biography-no-text = Биографии пока нет
biography-not-found = Ничего не найдено: { $name }
biography-plays-count =
    { $count ->
        [one] { $count } прослушивание
        [few] { $count } прослушивания
        [many] { $count } прослушиваний
       *[other] { $count } прослушивания
    }
biography-profile = Откуда и годы
    .description = Показывать, откуда исполнитель и в какие годы он был активен
biography-refresh = Обновить биографию
biography-seconds = { $count } с
biography-similar-artists = Похожие исполнители
    .description = Список исполнителей, похожих на этого
biography-similar-heading = Похожие
biography-stats = Статистика
    .description = Показывать число слушателей и прослушиваний исполнителя
biography-tags = Теги
    .description = Показывать теги, которые слушатели дали исполнителю
biography-title = Биография
biography-top-tracks = Популярные треки
    .description = Список самых прослушиваемых треков исполнителя
biography-top-tracks-count = Число треков
biography-top-tracks-heading = Популярные треки
biography-preset-reader = Чтение
biography-preset-poster = Постер
biography-preset-discover = Открытия
biography-preset-compact = Компактно

## bookmark- — Закладки

bookmark-new-title = Новая закладка
bookmark-edit-title = Изменить закладку
bookmark-window-title = zyv — { $verb }
bookmark-name = Название
bookmark-name-placeholder = Необязательно; без названия показывается время
bookmark-position = На { $time }
bookmark-color = Цвет
    .description = Цвет отметки закладки на полосе перемотки
bookmark-color-accent = Акцент темы
bookmark-color-custom = Свой...
bookmark-color-red = Красный
bookmark-color-orange = Оранжевый
bookmark-color-yellow = Жёлтый
bookmark-color-green = Зелёный
bookmark-color-teal = Бирюзовый
bookmark-color-blue = Синий
bookmark-color-purple = Фиолетовый
bookmark-color-pink = Розовый
bookmark-save = Сохранить
bookmark-hint-before = Нажмите
bookmark-hint-key = Enter
bookmark-hint-after = для сохранения
bookmark-menu-play = Играть отсюда
    .description = Воспроизвести трек с этой закладки
bookmark-menu-rename = Переименовать...
bookmark-menu-color = Цвет
bookmark-menu-move = Перенести на позицию
bookmark-menu-remove = Удалить
bookmark-menu-remove-many =
    { $count ->
        [one] Удалить { $count } закладку
        [few] Удалить { $count } закладки
        [many] Удалить { $count } закладок
       *[other] Удалить { $count } закладки
    }

## bookmarks- — Список закладок

bookmarks-title = Закладки
bookmarks-empty = Закладок пока нет. Нажмите M во время трека, чтобы поставить закладку, или Shift+M, чтобы дать ей название.

## button- — Кнопки и их состояния

button-state-playback = Воспроизведение
button-state-playback-playing = Играет
button-state-playback-paused = Пауза
button-state-repeat = Повтор
button-state-repeat-off = Выкл.
button-state-repeat-all = Очередь
button-state-repeat-one = Трек
button-state-shuffle = Порядок перемешивания
button-state-shuffle-random = Случайный
button-state-shuffle-similar = Похожие
button-state-shuffling = Перемешивание
button-state-shuffling-on = Вкл.
button-state-shuffling-off = Выкл.
button-state-mute = Без звука
button-state-mute-muted = Звук выключен
button-state-mute-unmuted = Звук включён
button-state-stop-after = Стоп после трека
button-state-stop-after-armed = Взведено
button-state-stop-after-off = Выкл.
button-state-ab-repeat = Повтор A-B
button-state-ab-repeat-off = Нет отметок
button-state-ab-repeat-a-set = Отмечено A
button-state-ab-repeat-looping = Повторяется
button-state-continuation = Продолжать игру
button-state-continuation-off = Выкл.
button-state-continuation-continue = Дальше по списку
button-state-continuation-weighted = Сначала неслушанное
button-state-stop = Стоп
button-state-stop-active = Что-то загружено
button-state-stop-idle = Ничего не загружено
button-state-crossfade = Плавный переход
button-state-crossfade-off = Выкл.
button-state-crossfade-on = Вкл.
button-state-crossfade-albums = Переход внутри альбомов
button-state-crossfade-albums-off = Выкл.
button-state-crossfade-albums-on = Вкл.
button-state-sleep = Таймер сна
button-state-sleep-armed = Взведён
button-state-sleep-off = Выкл.
button-state-eq = Эквалайзер
button-state-eq-on = Вкл.
button-state-eq-off = Выкл.
button-state-exclusive-output = Монопольный вывод
button-state-exclusive-output-on = Вкл.
button-state-exclusive-output-off = Выкл.
button-state-replaygain = ReplayGain
button-state-replaygain-off = Выкл.
button-state-replaygain-track = Трек
button-state-replaygain-album = Альбом
button-state-theme = Тема
button-state-theme-dark = Тёмная
button-state-theme-light = Светлая
button-state-design-mode = Режим дизайна
button-state-design-mode-on = Вкл.
button-state-design-mode-off = Выкл.
button-state-resize-lock = Блокировка размера панелей
button-state-resize-lock-locked = Заблокировано
button-state-resize-lock-unlocked = Разблокировано
button-state-menubar = Строка меню
button-state-menubar-shown = Показана
button-state-menubar-hidden = Скрыта
button-state-decorations = Рамки системы
button-state-decorations-on = Вкл.
button-state-decorations-off = Выкл.
button-state-art-theming = Тема по песне
button-state-art-theming-on = Вкл.
button-state-art-theming-off = Выкл.
button-state-quit-to-tray = Оставаться в трее
button-state-quit-to-tray-on = Вкл.
button-state-quit-to-tray-off = Выкл.
button-state-seams = Швы панелей
button-state-seams-on = Вкл.
button-state-seams-off = Выкл.
button-state-readings = Чтения имён
button-state-readings-on = Вкл.
button-state-readings-off = Выкл.
button-state-scrobbling = Скробблинг
button-state-scrobbling-on = Вкл.
button-state-scrobbling-off = Выкл.
button-state-discord = Статус в Discord
button-state-discord-on = Вкл.
button-state-discord-off = Выкл.
button-state-broadcast = Поток Icecast
button-state-broadcast-on = Вкл.
button-state-broadcast-off = Выкл.
button-state-capture = Захват песен
button-state-capture-on = Вкл.
button-state-capture-off = Выкл.
button-state-favourite = Избранное
button-state-favourite-on = В избранном
button-state-favourite-half = В избранном с одной стороны
button-state-favourite-off = Не в избранном
button-state-favourite-none = Нечего отмечать
button-state-mini = Мини-макет
button-state-mini-mini = Мини
button-state-mini-primary = Основной
button-state-watch-folders = Следить за папками
button-state-watch-folders-on = Вкл.
button-state-watch-folders-off = Выкл.
button-state-post-shader = Шейдер поверх
button-state-post-shader-on = Вкл.
button-state-post-shader-off = Выкл.
button-state-backdrop-shader = Фоновый шейдер
button-state-backdrop-shader-on = Вкл.
button-state-backdrop-shader-off = Выкл.
button-state-backdrop-all-windows = Фон во всех окнах
button-state-backdrop-all-windows-on = Вкл.
button-state-backdrop-all-windows-off = Выкл.
button-state-milkdrop-backdrop = Фон Milkdrop
button-state-milkdrop-backdrop-on = Вкл.
button-state-milkdrop-backdrop-off = Выкл.
button-state-milkdrop-hard-cuts = Резкие смены Milkdrop
button-state-milkdrop-hard-cuts-on = Вкл.
button-state-milkdrop-hard-cuts-off = Выкл.
button-state-milkdrop-lock = Фиксация пресета Milkdrop
button-state-milkdrop-lock-locked = Зафиксирован
button-state-milkdrop-lock-unlocked = Не зафиксирован
button-editor-section-buttons = Кнопки
button-editor-section-layout = Макет
    .description = Кнопки на полосе по порядку. Каждая кнопка сначала лежит в лотке ниже; если перетащить кнопку обратно вниз, она уйдёт с полосы, но не удалится.
button-editor-add = Добавить кнопку
button-editor-empty = Кнопок пока нет. Добавьте кнопку и выберите, что она делает.
button-editor-unnamed = Без команды
button-editor-action = Команда
    .description = Что делает щелчок по этой кнопке.
button-editor-action-none = Выберите команду
button-editor-action-search = Поиск команд
button-editor-action-empty = Ничего не найдено
button-editor-state = Следит за
    .description = Состояние плеера, за которым следят значок, цвет и подсказка этой кнопки.
button-editor-state-none = Ничего
button-editor-case-always = Всегда
button-editor-preview = Предпросмотр
button-editor-icon = Значок
button-editor-color = Цвет
button-editor-tip = Подсказка
button-editor-tip-placeholder = Что показывается при наведении

## choice- — Общие варианты

choice-both = Оба
choice-dim = Приглушить
choice-hide = Скрыть

## columns- — Столбцы треков

columns-album-artist-sort = Сортировка исп. альбома
columns-album-sort = Сортировка альбома
columns-artist-sort = Сортировка исполнителя
columns-bits = Биты
columns-bpm = BPM
columns-codec = Кодек
columns-cover = Обложка
columns-fav = Избр.
columns-gain = Усиление
columns-kbps = кбит/с
columns-khz = кГц
columns-name = Название
columns-number = Номер
columns-scanned = Просканирован
columns-similar = Похожие
columns-source = Источник
columns-title-sort = Сортировка названия

## composite- — Составные панели

composite-add-panel = Добавить панель
composite-host-settings = Настройки: { $host }
composite-move-left = Сдвинуть влево
composite-move-right = Сдвинуть вправо
composite-remove = Удалить
composite-replace = Заменить

## console- — Консоль

console-clear = Очистить
console-copy = Копировать
console-empty-filtered = На этих уровнях ничего нет
console-empty-none = В журнале пока пусто
console-filter-error = Ошибки
console-filter-info = Сведения
console-filter-warn = Предупреждения
console-follow = Следить
console-line-count =
    { $count ->
        [one] { $count } строка
        [few] { $count } строки
        [many] { $count } строк
       *[other] { $count } строки
    }
console-open-button = Открыть консоль
console-reveal = Показать
console-window-title = zyv — Консоль

## content- — Общее содержимое панелей

content-filter = Фильтр
content-no-track = Нет трека
content-total-genres = Жанры
content-total-time = Общее время

## convert- — Преобразование

convert-arg-names-file = «{ $token }» указывает файл; место назначения задают папка и шаблон
convert-section-output = Вывод
convert-section-preview = Предпросмотр
convert-arg-not-flag-or-value = «{ $token }» — не ключ и не значение ключа
convert-check-wrote-nothing = ffmpeg завершился без ошибок, но ничего не записал
convert-custom-ext-empty = Расширение выбирает контейнер, поэтому оно обязательно
convert-custom-ext-invalid = «{ $ext }» — не имя контейнера; только буквы и цифры, без точки
convert-dialog-browse = Обзор...
convert-dialog-check-passed = ffmpeg закодировал с этими аргументами миг тишины, значит, они работают
convert-dialog-check-waiting = Проверка в ffmpeg, когда вы закончите ввод
convert-dialog-checking = Проверка в ffmpeg...
convert-dialog-choose-folder = Выберите папку для записи
convert-dialog-convert-button = Преобразовать
convert-dialog-custom-label = Свой
convert-dialog-custom-menu-item = Свой...
convert-dialog-custom-note = Аргументы делятся по пробелам, кавычки не поддерживаются; встроенные изображения для своих форматов не копируются
convert-dialog-format-not-ready = Введённый формат ещё не прошёл проверку ffmpeg
convert-dialog-label-extension = расширение
convert-dialog-label-format = формат
convert-dialog-label-into = в
convert-dialog-label-named = с именем
convert-dialog-mirror = Повторять папки медиатеки
convert-dialog-nothing-to-convert = Нечего преобразовывать: все строки пропускаются
convert-dialog-pattern-help = / создаёт папку, расширение задаёт формат
convert-dialog-pick-folder = Выберите папку для записи
convert-dialog-span-note = Вырезано из образа CUE и размечено тегами из медиатеки: { $count }
convert-dialog-will-convert = Будет преобразовано { $count } из { $total }
convert-dialog-window-title = zyv — Преобразование
convert-ffmpeg-silent-failure = ffmpeg завершился с ошибкой, не сообщив причину
convert-flag-attach = -attach читает собственный файл, а здесь это не разрешено
convert-flag-f = Контейнер выбирает расширение, поэтому -f задавать нельзя
convert-flag-i = На входе выбранный вами трек, поэтому -i задавать нельзя
convert-flag-n = -n и так добавляется к каждому запуску
convert-flag-y = Здесь ничего не перезаписывается, поэтому -y недоступен; существующее место назначения пропускается
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 кбит/с
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 кбит/с
convert-preset-wav = WAV
convert-skip-duplicate = этому имени соответствуют два трека
convert-skip-exists = уже есть
convert-summary-failed = , с ошибкой: { $count }
convert-summary-files =
    { $count ->
        [one] { $count } файл
        [few] { $count } файла
        [many] { $count } файлов
       *[other] { $count } файла
    }
convert-summary-line = { $files } → { $dest }
convert-summary-skipped = , пропущено: { $count }
convert-summary-stopped = Остановлено: { $files } → { $dest }
convert-version-answered = { $binary } запустился, но не сообщил версию

## cover- — Обложки

cover-art-back = Задняя
    .description = Показать заднюю обложку
cover-art-disc = Диск
    .description = Показать изображение диска
cover-art-front = Передняя
    .description = Показать переднюю обложку
cover-artwork = Изображение
    .description = Какое изображение показывать; если в файле такого нет, показывается передняя обложка
cover-disc-style = Вид диска
    .description = Оформить изображение как CD или как наклейку винила
cover-disc-off = Выкл.
cover-disc-cd = CD
    .description = Оформить изображение как CD
cover-disc-vinyl = Винил
    .description = Оформить изображение как наклейку винила
cover-editor-choose-image = Выбрать изображение
    .description = Выбрать файл изображения для обложки
cover-editor-multiple = Разные
cover-editor-none = Нет
cover-editor-not-an-image = Этот файл — не изображение, которое zyv может встроить
cover-editor-not-decoded = Не удалось декодировать это изображение
cover-editor-reading = Чтение текущих изображений...
cover-editor-remove = Удалить
cover-editor-replace = Заменить
cover-editor-revert = Вернуть
cover-editor-save-errors =
    { $count ->
        [one] Ошибка в { $count } файле; { $error }
        [few] Ошибки в { $count } файлах; { $error }
        [many] Ошибки в { $count } файлах; { $error }
       *[other] Ошибки в { $count } файла; { $error }
    }
cover-editor-saving-progress = Сохранение { $done }/{ $total }...
cover-editor-search-online = Искать в интернете
cover-editor-section = Обложка
cover-editor-slot-back = Задняя обложка
cover-editor-slot-front = Передняя обложка
cover-editor-slot-media = Носитель
cover-editor-will-remove = Будет удалено
cover-editor-window-title = zyv — Редактор обложек
cover-matcher-blocked-fetching = Загрузка полного изображения...
cover-matcher-blocked-no-cover = Нет обложки для установки
cover-matcher-blocked-pick = Выберите обложку, чтобы установить её
cover-matcher-cover-count =
    { $count ->
        [one] { $count } обложка
        [few] { $count } обложки
        [many] { $count } обложек
       *[other] { $count } обложки
    }
cover-matcher-editor-closed = Редактор обложек закрыт
cover-matcher-no-covers = Обложки не найдены
cover-matcher-search-failed = Поиск не удался: { $error }
cover-matcher-set-cover = Установить обложку
cover-matcher-setting = Установка...
cover-matcher-tile-info = { $provider }  { $width } пикс.
cover-matcher-unsupported-format = Неподдерживаемый формат изображения
cover-matcher-window-title = zyv — Подбор обложек
cover-spin = Вращение
cover-spin-disc = Вращать диск
cover-spin-ramp = Разгон вращения
cover-spin-speed = Скорость вращения
cover-stretch = Растянуть
cover-stretch-to-fill = Растянуть на всю площадь
cover-title = Обложка
cover-preset-turntable = Проигрыватель
cover-preset-cd-player = CD-плеер
cover-preset-disc-scan = Сканирование диска
cover-preset-preview = Предпросмотр

## cue- — Отметки на полосе перемотки

cue-menu-insert = Поставить отметку здесь
cue-menu-bookmark = Добавить закладку здесь
cue-menu-remove = Удалить отметку

## directory- — Каталог радиостанций

directory-window-title = Каталог радиостанций
directory-placeholder = Найти станции на radio-browser.info
directory-search = Искать в каталоге
directory-add = Добавить
directory-add-play = Добавить и слушать
directory-added = В ваших станциях
directory-searching = Поиск на radio-browser.info...
directory-none = В каталоге нет совпадений с «{ $text }»
directory-failed = Каталог не ответил: { $reason }
directory-bitrate = { $kbps } кбит/с

## dock- — Вкладки и плитки

dock-empty-tab = Пустая вкладка
dock-unnamed = Без названия
dock-tiles = Плитки
dock-zoom-in = Увеличить
dock-zoom-out = Уменьшить
dock-collapse = Свернуть
dock-expand = Развернуть

## drawer- — Выдвижные панели

drawer-add-tooltip = Добавить выдвижную панель
drawer-answers = Реагирует на
    .description = Какой выбор открывает выдвижную панель: только в её основной панели или в любой панели вне её
drawer-dim = Затемнение
    .description = Насколько сильно затемняется основная панель за открытой выдвижной
drawer-edge = Край
    .description = Край, к которому примыкает выдвижная панель и из-за которого она выезжает
drawer-edge-bottom = Снизу
drawer-edge-top = Сверху
drawer-handle = Ручка
    .description = Показывать ручку на краю панели. Если она скрыта, выдвижной панели не видно до выбора, а затем ручка остаётся, пока выбор держится, — так свернувшуюся панель можно снова вытянуть
drawer-open-on = Открывать при
    .description = Указатель на ручке всегда открывает выдвижную панель; «Выбор» добавляет выбор в основной панели
drawer-pin-open = Закрепить открытой
drawer-reveal = Выдвижение
    .description = Какую часть панели закрывает открытая выдвижная
drawer-scope-elsewhere = В других местах
drawer-scope-main = Основная панель
drawer-title = Выдвижная панель
drawer-trigger-hover = Наведение
drawer-trigger-selection = Выбор

## duplicates- — Дубликаты

duplicates-auto-select = Автовыбор
duplicates-check-to-trash = Отметьте копии, чтобы отправить их в корзину
duplicates-copy-count =
    { $count ->
        [one] { $count } копия
        [few] { $count } копии
        [many] { $count } копий
       *[other] { $count } копии
    }
duplicates-different-albums = разные альбомы
duplicates-filter-placeholder = Фильтр по названию, исполнителю или папке
duplicates-groups-summary =
    { $groups ->
        [one] { $groups } группа, лишних копий: { $extras }
        [few] { $groups } группы, лишних копий: { $extras }
        [many] { $groups } групп, лишних копий: { $extras }
       *[other] { $groups } группы, лишних копий: { $extras }
    }
duplicates-library-loading = Медиатека ещё загружается; попробуйте чуть позже.
duplicates-no-duplicates = Дубликаты не найдены.
duplicates-no-filter-matches = Нет групп, подходящих под фильтр.
duplicates-policy-newest = Оставить новейшую
duplicates-policy-oldest = Оставить старейшую
duplicates-policy-quality = Оставить лучшую по качеству
duplicates-scan-hint = Найти в медиатеке треки, которые встречаются больше одного раза.
duplicates-select-none = Снять выбор
duplicates-selected-count = Выбрано: { $count }
duplicates-trash-button =
    { $count ->
        [0] В корзину
       *[other] В корзину ({ $count })
    }
duplicates-trash-error = { $name }: { $error }
duplicates-trash-result =
    { $count ->
        [one] В корзину перемещён { $count } файл
        [few] В корзину перемещены { $count } файла
        [many] В корзину перемещено { $count } файлов
       *[other] В корзину перемещено { $count } файла
    }
duplicates-trash-result-failed = В корзину: { $count }, с ошибкой: { $failed }
duplicates-trashing = Отправка в корзину { $done }/{ $total }...
duplicates-window-title = zyv — Дубликаты
duplicates-scanning = Поиск...
