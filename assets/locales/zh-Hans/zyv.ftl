### zyv 的简体中文区域设置 (zh-Hans)。逐键对照源资源 en-CA，顺序完全相同。
###
### 术语表（一个概念只用一个词）：
###   track — 曲目（计数用“首”）；album — 专辑（计数用“张”）；queue — 队列；
###   playlist — 播放列表；panel — 面板；workspace — 工作区；layout — 布局；
###   shader — 着色器；preset — 预设；scrobble — Scrobble（记录收听）；
###   pass — 处理任务；library — 音乐库；artist — 艺人；cover — 封面；
###   tag — 标签；chip — 信息块；bookmark — 书签；favourite — 收藏；
###   seek bar — 进度条。

## about-

about-check-failed = 无法连接 GitHub
about-check-for-updates = 检查更新
about-checking = 正在检查...
about-download = 下载
about-downloading = 正在下载... { $percent }%
about-get-it = 获取
about-license-lead = 许可证：
about-notice-lead = 第三方声明：
about-release-notes = 发行说明
about-restart-now = 立即重启
about-up-to-date = 已是最新版本
about-update-failed = 更新失败：{ $error }
about-version = 版本 { $version }
about-version-available = 版本 { $version } 可用
about-version-ready = 版本 { $version } 已就绪
about-window-title = zyv - 关于
about-copyright = 版权

## ago-

ago-just-now = 刚刚
ago-minutes = { $count } 分钟前
ago-hours = { $count } 小时前
ago-days = { $count } 天前
ago-weeks = { $count } 周前
ago-years = { $count } 年前

## align-

align-row = 对齐
    .description = 面板有多余空间时内容靠向哪里

## arrange-

arrange-shown = 显示
    .description = 已放置的信息块，按显示顺序排列
arrange-hidden = 隐藏
    .description = 未放置的信息块；向上拖动即可显示
arrange-add-row = 添加行

## art-

art-always = 即使没有播放也让封面保持后退，只有鼠标悬停的封面完整显示
art-convert = 转换...
    .description = 将所选曲目转换为其他格式
art-covers-section = 封面
art-desaturate = 除正在播放的专辑外，所有封面都变为灰度；悬停可恢复封面颜色
art-dim-while-playing = 除正在播放的专辑外，所有封面都变暗；悬停可让封面重新亮起
art-disc-style = 唱片样式
art-edit-tags = 编辑标签...
    .description = 在标签编辑器中打开所选曲目
art-fill-panel = 填满面板
art-follow-description = 每次切换曲目时滚动到正在播放的专辑
art-glow = 光晕
art-label-position = 标签位置
art-letter-rail = 字母导航条
art-layout-section = 布局
art-perspective = 透视
art-recede = 后退
art-spacing = 间距
art-stride = 步幅
art-visible = 可见封面数
art-tilt = 倾斜
art-reflections = 倒影
art-resume-description = 停止浏览后滑回正在播放的专辑
art-shadows = 投影
art-smooth-description = 平滑滑动到专辑，而不是直接跳转
art-title = 专辑轮播
art-vertical-layout = 竖向布局
art-preset-gallery = 画廊
art-preset-spotlight = 聚光灯
art-preset-browse = 浏览
art-preset-jukebox = 点唱机

## artist-

artist-grid-clear-picked = 清除已选艺人
    .description = 清除在此网格中选中的艺人
artist-grid-desaturate = 播放时变灰
artist-grid-dim-while-playing = 播放时变暗
artist-grid-follow-description = 每次切换曲目时滚动到正在播放的艺人
artist-grid-group-mode = 每个图块对应
    .description = 按专辑艺人时，客座艺人归入发行该唱片的艺人图块；按曲目艺人时，每位参与者都有自己的图块
artist-grid-pick-filters = 选中即筛选音乐库
    .description = 点击艺人即可将音乐库缩小到该艺人
artist-grid-play-artists = 播放 { $count } 位艺人
artist-grid-portraits = 艺人照片
    .description = 显示每位艺人自己的照片，按名称只查找一次并保存在磁盘上；关闭时显示第一张专辑的封面
artist-grid-resume-description = 停止浏览后滑回正在播放的艺人
artist-grid-section-grouping = 分组
    .description = 如何将艺人分组为图块
artist-grid-show-names = 显示名称
    .description = 在每个图块下方显示艺人名，而不只在悬停时显示
artist-grid-smooth-description = 平滑滑动到艺人，而不是直接跳转
artist-grid-tally = { $albums } 张专辑，{ $tracks } 首曲目
artist-grid-track-artist = 曲目艺人
    .description = 每位曲目艺人一个图块
artist-grid-preset-spotlight = 聚光灯
artist-grid-preset-compact = 紧凑
artist-grid-preset-browse = 浏览
artist-grid-preset-shelf = 书架
artist-grid-preset-portraits = 肖像

## autoeq-

autoeq-window-title = AutoEq
autoeq-placeholder = 搜索耳机或 IEM（例如 HD 600、AirPods、Zero）...
autoeq-search = 搜索 AutoEq
autoeq-searching = 正在搜索...
autoeq-loading = 正在加载 AutoEq 数据库...
autoeq-none = 没有与“{ $text }”匹配的耳机配置
autoeq-failed = AutoEq 错误：{ $reason }
autoeq-apply = 应用
autoeq-applied = 已应用
autoeq-import-file = 导入预设文件
autoeq-save = 保存
autoeq-saved = 已保存
    .description = 此配置已保存在本机
autoeq-saved-info = 已另存为“{ $name }”
autoeq-save-failed = 无法写入预设文件
autoeq-applied-info = 已应用：{ $name }（{ $source }）
autoeq-applied-info-preamp = 已应用：{ $name }（{ $source }），前级增益 { $db } dB
autoeq-imported-info = 已导入：{ $name }
autoeq-imported-info-preamp = 已导入：{ $name }，前级增益 { $db } dB
autoeq-read-failed = 无法打开文件：{ $reason }
autoeq-parse-failed = 无法读取配置：{ $reason }
autoeq-import-untitled = 自定义

## bake-

bake-window-title = zyv - 写入
bake-title = 写入已存储的元数据
bake-intro = 将已存储的元数据写入文件本身，让其他播放器也能读取。不会重新计算任何内容。
bake-formats = 仅限 MP3 和 FLAC；其他格式和 CUE 曲目将被跳过
bake-source-lyrics = 歌词
bake-source-gain = ReplayGain
bake-source-acoustic = 声学描述
bake-detail-nothing = 没有可写入的存储数据
bake-detail-only-skipped = 无需写入，已跳过 { $skipped } 个
bake-detail-writes = 待写入 { $count } 个文件
bake-detail-writes-skipped = 待写入 { $count } 个文件，已跳过 { $skipped } 个
bake-error-read = 无法读取音乐库：{ $error }
bake-survey-counting = 正在查看音乐库...
bake-survey-progress = 正在读取标签，{ $done } / { $total }
bake-nothing-to-embed = 无需写入：文件中已包含 zyv 存储的全部内容
bake-rewrites = 将重写 { $count } 个文件
bake-hint-before = 按
bake-hint-key = Enter
bake-hint-after = 写入
bake-embed = 写入
bake-cancel = 取消
bake-summary-files = { $count } 个文件
bake-summary-updated = 已更新 { $files } 个
bake-summary-stopped = 更新 { $files } 个后已停止
bake-summary-skipped = ，已跳过 { $count } 个
bake-summary-failed = ，失败 { $count } 个

## biography-

biography-active-between = 活跃于 { $from }–{ $to }
biography-active-since = 自 { $from } 起活跃
biography-background = 背景
    .description = 在文字后方淡淡显示艺人照片
biography-background-opacity = 背景不透明度
    .description = 背景照片的显示强度
biography-cycle = 轮换标题图片
    .description = 在标题区依次展示艺人的照片
biography-cycle-interval = 轮换间隔
    .description = 每张标题图片停留多久再切换
biography-fill-width = 填满宽度
    .description = 将标题图片拉伸到面板的全部宽度
biography-flag = 国旗
    .description = 显示艺人所在国家的国旗
biography-from-lastfm = 来自 Last.fm
biography-header-banner = 横幅条
    .description = 以细长横条显示标题图片
biography-header-blur = 适应并模糊填充
    .description = 将整张图片放入标题区，其余部分用模糊副本填充
biography-header-fanart = 粉丝艺术图
    .description = 标题区优先使用宽幅粉丝艺术图
biography-header-height = 标题高度
    .description = 标题区的高度
biography-header-image = 标题图片
    .description = 在顶部显示艺人照片
biography-header-overlay = 标题叠加名称
    .description = 在标题图片上绘制艺人名
biography-keep-aspect = 保持宽高比
    .description = 保持标题图片原有的比例
biography-listeners-count = { $count } 位听众
biography-looking-up = 正在查找 { $name }
biography-name-source = 名称来自
    .description = 用哪个标签确定要显示其简介的艺人
biography-no-artist-tag = 没有艺人标签
    .description = 正在播放的曲目没有艺人标签时显示
biography-no-text = 暂无简介
biography-not-found = 未找到 { $name } 的相关信息
biography-plays-count = 播放 { $count } 次
biography-profile = 出身与年代
    .description = 显示艺人的来历以及活跃的年份
biography-refresh = 刷新简介
biography-seconds = { $count } 秒
biography-similar-artists = 相似艺人
    .description = 列出与此艺人相似的艺人
biography-similar-heading = 相似
biography-stats = 统计
    .description = 显示艺人的听众人数和播放次数
biography-tags = 标签
    .description = 显示听众给艺人添加的标签
biography-title = 艺人简介
biography-top-tracks = 热门曲目
    .description = 列出艺人播放最多的曲目
biography-top-tracks-count = 曲目数量
biography-top-tracks-heading = 热门曲目
biography-preset-reader = 阅读
biography-preset-poster = 海报
biography-preset-discover = 发现
biography-preset-compact = 紧凑

## bookmark-

bookmark-new-title = 新建书签
bookmark-edit-title = 编辑书签
bookmark-window-title = zyv - { $verb }
bookmark-name = 名称
bookmark-name-placeholder = 可选，留空时以时间作为名称
bookmark-position = 位于 { $time }
bookmark-color = 颜色
    .description = 书签在进度条上的标记颜色
bookmark-color-accent = 主题强调色
bookmark-color-custom = 自定义...
bookmark-color-red = 红色
bookmark-color-orange = 橙色
bookmark-color-yellow = 黄色
bookmark-color-green = 绿色
bookmark-color-teal = 青色
bookmark-color-blue = 蓝色
bookmark-color-purple = 紫色
bookmark-color-pink = 粉色
bookmark-save = 保存
bookmark-hint-before = 按
bookmark-hint-key = Enter
bookmark-hint-after = 保存
bookmark-menu-play = 从这里播放
    .description = 从此书签处播放曲目
bookmark-menu-rename = 重命名...
bookmark-menu-color = 颜色
bookmark-menu-move = 移到播放位置
bookmark-menu-remove = 删除
bookmark-menu-remove-many = 删除 { $count } 个书签

## bookmarks-

bookmarks-title = 书签
bookmarks-empty = 还没有书签。曲目播放时按 M 添加一个，按 Shift+M 可为其命名。

## button-

button-state-playback = 播放
button-state-playback-playing = 正在播放
button-state-playback-paused = 已暂停
button-state-repeat = 循环
button-state-repeat-off = 关
button-state-repeat-all = 队列
button-state-repeat-one = 单曲
button-state-shuffle = 随机顺序
button-state-shuffle-random = 随机
button-state-shuffle-similar = 相似
button-state-shuffling = 随机播放
button-state-shuffling-on = 开
button-state-shuffling-off = 关
button-state-mute = 静音
button-state-mute-muted = 已静音
button-state-mute-unmuted = 未静音
button-state-stop-after = 播完本曲后停止
button-state-stop-after-armed = 已设定
button-state-stop-after-off = 关
button-state-ab-repeat = A-B 循环
button-state-ab-repeat-off = 无标记
button-state-ab-repeat-a-set = 已标记 A
button-state-ab-repeat-looping = 循环中
button-state-continuation = 继续播放
button-state-continuation-off = 关
button-state-continuation-continue = 按列表顺序
button-state-continuation-weighted = 未播放优先
button-state-stop = 停止
button-state-stop-active = 已载入内容
button-state-stop-idle = 未载入内容
button-state-crossfade = 淡入淡出
button-state-crossfade-off = 关
button-state-crossfade-on = 开
button-state-crossfade-albums = 专辑内淡入淡出
button-state-crossfade-albums-off = 关
button-state-crossfade-albums-on = 开
button-state-sleep = 睡眠定时器
button-state-sleep-armed = 已设定
button-state-sleep-off = 关
button-state-eq = 均衡器
button-state-eq-on = 开
button-state-eq-off = 关
button-state-exclusive-output = 独占输出
button-state-exclusive-output-on = 开
button-state-exclusive-output-off = 关
button-state-replaygain = ReplayGain
button-state-replaygain-off = 关
button-state-replaygain-track = 曲目
button-state-replaygain-album = 专辑
button-state-theme = 主题
button-state-theme-dark = 深色
button-state-theme-light = 浅色
button-state-design-mode = 设计模式
button-state-design-mode-on = 开
button-state-design-mode-off = 关
button-state-resize-lock = 锁定面板大小
button-state-resize-lock-locked = 已锁定
button-state-resize-lock-unlocked = 未锁定
button-state-menubar = 菜单栏
button-state-menubar-shown = 显示
button-state-menubar-hidden = 隐藏
button-state-decorations = 系统窗口边框
button-state-decorations-on = 开
button-state-decorations-off = 关
button-state-art-theming = 随歌曲变换主题
button-state-art-theming-on = 开
button-state-art-theming-off = 关
button-state-quit-to-tray = 常驻托盘
button-state-quit-to-tray-on = 开
button-state-quit-to-tray-off = 关
button-state-seams = 面板接缝
button-state-seams-on = 开
button-state-seams-off = 关
button-state-readings = 名称读音
button-state-readings-on = 开
button-state-readings-off = 关
button-state-scrobbling = Scrobble
button-state-scrobbling-on = 开
button-state-scrobbling-off = 关
button-state-discord = Discord 状态
button-state-discord-on = 开
button-state-discord-off = 关
button-state-broadcast = Icecast 推流
button-state-broadcast-on = 开
button-state-broadcast-off = 关
button-state-capture = 歌曲录制
button-state-capture-on = 开
button-state-capture-off = 关
button-state-favourite = 收藏
button-state-favourite-on = 已收藏
button-state-favourite-half = 仅一侧已收藏
button-state-favourite-off = 未收藏
button-state-favourite-none = 没有可标记的内容
button-state-mini = 迷你布局
button-state-mini-mini = 迷你
button-state-mini-primary = 主布局
button-state-watch-folders = 监视文件夹
button-state-watch-folders-on = 开
button-state-watch-folders-off = 关
button-state-post-shader = 叠加着色器
button-state-post-shader-on = 开
button-state-post-shader-off = 关
button-state-backdrop-shader = 背景着色器
button-state-backdrop-shader-on = 开
button-state-backdrop-shader-off = 关
button-state-backdrop-all-windows = 所有窗口显示背景
button-state-backdrop-all-windows-on = 开
button-state-backdrop-all-windows-off = 关
button-state-milkdrop-backdrop = MilkDrop 背景
button-state-milkdrop-backdrop-on = 开
button-state-milkdrop-backdrop-off = 关
button-state-milkdrop-hard-cuts = MilkDrop 硬切
button-state-milkdrop-hard-cuts-on = 开
button-state-milkdrop-hard-cuts-off = 关
button-state-milkdrop-lock = 锁定 MilkDrop 预设
button-state-milkdrop-lock-locked = 已锁定
button-state-milkdrop-lock-unlocked = 未锁定
button-editor-section-buttons = 按钮
button-editor-section-layout = 布局
    .description = 按钮条上的按钮，按顺序排列。每个按钮都从下方的托盘开始，把按钮拖回下方即可将其移出按钮条而不删除。
button-editor-add = 添加按钮
button-editor-empty = 还没有按钮。添加一个并选择它的功能。
button-editor-unnamed = 无命令
button-editor-action = 命令
    .description = 点击此按钮时执行的操作。
button-editor-action-none = 选择命令
button-editor-action-search = 搜索命令
button-editor-action-empty = 无匹配项
button-editor-state = 跟随
    .description = 此按钮的图标、颜色和提示所跟随的播放器状态。
button-editor-state-none = 无
button-editor-case-always = 总是
button-editor-preview = 预览
button-editor-icon = 图标
button-editor-color = 颜色
button-editor-tip = 提示
button-editor-tip-placeholder = 悬停时显示的内容

## choice-

choice-both = 两者
choice-dim = 变暗
choice-hide = 隐藏

## columns-

columns-album-artist-sort = 专辑艺人排序
columns-album-sort = 专辑排序
columns-artist-sort = 艺人排序
columns-bits = 位深
columns-bpm = BPM
columns-codec = 编解码器
columns-cover = 封面
columns-fav = 收藏
columns-gain = 增益
columns-kbps = kbps
columns-khz = kHz
columns-name = 名称
columns-number = 编号
columns-scanned = 扫描时间
columns-similar = 相似度
columns-source = 来源
columns-title-sort = 标题排序

## composite-

composite-add-panel = 添加面板
composite-host-settings = { $host } 设置
composite-move-left = 左移
composite-move-right = 右移
composite-remove = 移除
composite-replace = 替换

## console-

console-clear = 清空
console-copy = 复制
console-empty-filtered = 这些级别下没有内容
console-empty-none = 尚无日志
console-filter-error = 错误
console-filter-info = 信息
console-filter-warn = 警告
console-follow = 跟随
console-line-count = { $count } 行
console-open-button = 打开控制台
console-reveal = 在文件夹中显示
console-window-title = zyv - 控制台

## content-

content-filter = 筛选
content-no-track = 无曲目
content-total-genres = 流派
content-total-time = 总时长

## convert-

convert-arg-names-file = “{ $token }”指定了一个文件；目标位置由文件夹和模式决定
convert-section-output = 输出
convert-section-preview = 预览
convert-arg-not-flag-or-value = “{ $token }”既不是选项，也不是选项的值
convert-check-wrote-nothing = ffmpeg 正常退出，但没有写出任何内容
convert-custom-ext-empty = 扩展名决定容器格式，因此必须填写
convert-custom-ext-invalid = “{ $ext }”不是容器名称；只能用字母和数字，不带点
convert-dialog-browse = 浏览...
convert-dialog-check-passed = ffmpeg 已用这些参数编码了一小段静音，可以正常运行
convert-dialog-check-waiting = 停止输入后将用 ffmpeg 检查
convert-dialog-checking = 正在用 ffmpeg 检查...
convert-dialog-choose-folder = 选择要写入的文件夹
convert-dialog-convert-button = 转换
convert-dialog-custom-label = 自定义
convert-dialog-custom-menu-item = 自定义...
convert-dialog-custom-note = 参数按空格分隔，不支持引号；自定义格式不会复制内嵌封面
convert-dialog-format-not-ready = 输入的格式尚未通过 ffmpeg 检查
convert-dialog-label-extension = 扩展名
convert-dialog-label-format = 格式
convert-dialog-label-into = 输出到
convert-dialog-label-named = 命名为
convert-dialog-mirror = 保持音乐库的文件夹结构
convert-dialog-nothing-to-convert = 无可转换内容：所有行均被跳过
convert-dialog-pattern-help = / 表示创建文件夹，格式决定扩展名
convert-dialog-pick-folder = 选择要写入的文件夹
convert-dialog-span-note = { $count } 首从 CUE 映像中截取，并使用音乐库中的标签
convert-dialog-will-convert = 将转换 { $total } 个中的 { $count } 个
convert-dialog-window-title = zyv - 转换
convert-ffmpeg-silent-failure = ffmpeg 失败且未说明原因
convert-flag-attach = -attach 会读取单独的文件，此处不允许
convert-flag-f = 容器由扩展名决定，因此不能设置 -f
convert-flag-i = 输入就是你选择的曲目，因此不能设置 -i
convert-flag-n = 每次运行都已带上 -n
convert-flag-y = 这里不会覆盖任何文件，因此不能用 -y；已存在的目标会被跳过
convert-preset-flac = FLAC
convert-preset-mp3-320 = MP3 320 kbps
convert-preset-mp3-v0 = MP3 V0
convert-preset-opus-192 = Opus 192 kbps
convert-preset-wav = WAV
convert-skip-duplicate = 有另一首曲目对应到这个名称
convert-skip-exists = 已存在
convert-summary-failed = ，失败 { $count } 个
convert-summary-files = { $count } 个文件
convert-summary-line = { $files }已写入 { $dest }
convert-summary-skipped = ，已跳过 { $count } 个
convert-summary-stopped = { $files }写入 { $dest } 后已停止
convert-version-answered = { $binary } 已运行，但未报告版本

## cover-

cover-art-back = 背面
    .description = 显示封底
cover-art-disc = 碟面
    .description = 显示碟面图片
cover-art-front = 正面
    .description = 显示封面
cover-artwork = 图片
    .description = 要显示的图片；文件中没有的图片会改用封面
cover-disc-style = 唱片样式
    .description = 将图片显示为 CD 或黑胶唱片的标签
cover-disc-off = 关
cover-disc-cd = CD
    .description = 将图片显示为 CD
cover-disc-vinyl = 黑胶
    .description = 将图片显示为黑胶唱片的标签
cover-editor-choose-image = 选择图片
    .description = 为封面选择一个图片文件
cover-editor-multiple = 多个
cover-editor-none = 无
cover-editor-not-an-image = 该文件不是 zyv 能够嵌入的图片
cover-editor-not-decoded = 无法解码该图片
cover-editor-reading = 正在读取当前图片...
cover-editor-remove = 移除
cover-editor-replace = 替换
cover-editor-revert = 还原
cover-editor-save-errors = { $count } 个文件失败；{ $error }
cover-editor-saving-progress = 正在保存 { $done }/{ $total }...
cover-editor-search-online = 在线搜索
cover-editor-section = 封面图片
cover-editor-slot-back = 封底
cover-editor-slot-front = 封面
cover-editor-slot-media = 碟面
cover-editor-will-remove = 将移除
cover-editor-window-title = zyv - 封面编辑器
cover-matcher-blocked-fetching = 正在获取完整图片...
cover-matcher-blocked-no-cover = 没有可设置的封面
cover-matcher-blocked-pick = 选择一个封面以设置
cover-matcher-cover-count = { $count } 个封面
cover-matcher-editor-closed = 封面编辑器已关闭
cover-matcher-no-covers = 未找到封面
cover-matcher-search-failed = 搜索失败：{ $error }
cover-matcher-set-cover = 设为封面
cover-matcher-setting = 正在设置...
cover-matcher-tile-info = { $provider }  { $width }px
cover-matcher-unsupported-format = 不支持的图片格式
cover-matcher-window-title = zyv - 封面匹配
cover-spin = 旋转
cover-spin-disc = 旋转唱片
cover-spin-ramp = 旋转加速
cover-spin-speed = 旋转速度
cover-stretch = 拉伸
cover-stretch-to-fill = 拉伸填满
cover-title = 封面图片
cover-preset-turntable = 唱机
cover-preset-cd-player = CD 播放机
cover-preset-disc-scan = 唱片扫描
cover-preset-preview = 预览

## cue-

cue-menu-insert = 在此插入标记
cue-menu-bookmark = 在此添加书签
cue-menu-remove = 移除标记

## directory-

directory-window-title = 电台目录
directory-placeholder = 在 radio-browser.info 上查找电台
directory-search = 搜索目录
directory-add = 添加
directory-add-play = 添加并播放
directory-added = 已在你的电台中
directory-searching = 正在搜索 radio-browser.info...
directory-none = 目录服务中没有与“{ $text }”匹配的内容
directory-failed = 目录服务没有响应：{ $reason }
directory-bitrate = { $kbps } kbps

## dock-

dock-empty-tab = 空标签页
dock-unnamed = 未命名
dock-tiles = 平铺视图
dock-zoom-in = 放大
dock-zoom-out = 缩小
dock-collapse = 折叠
dock-expand = 展开

## drawer-

drawer-add-tooltip = 添加抽屉面板
drawer-answers = 响应对象
    .description = 哪些选择会打开抽屉：仅限它自己的主面板，还是它之外的任何面板
drawer-dim = 变暗
    .description = 抽屉打开时，后方主面板变暗的程度
drawer-edge = 边缘
    .description = 抽屉停靠并从中滑出的边缘
drawer-edge-bottom = 底部
drawer-edge-top = 顶部
drawer-handle = 把手
    .description = 在面板边缘显示把手。隐藏时，在做出选择之前抽屉完全不可见，之后只要选择还在，把手就会保留，因此折叠的抽屉可以再次拉出
drawer-open-on = 打开方式
    .description = 悬停在把手上总会打开抽屉；选择方式会在主面板中做出选择时也打开它
drawer-pin-open = 固定打开
drawer-reveal = 展开幅度
    .description = 打开的抽屉覆盖面板的比例
drawer-scope-elsewhere = 其他位置
drawer-scope-main = 主面板
drawer-title = 抽屉
drawer-trigger-hover = 悬停
drawer-trigger-selection = 选择

## duplicates-

duplicates-auto-select = 自动选择
duplicates-check-to-trash = 勾选要移到回收站的副本
duplicates-copy-count = { $count } 个副本
duplicates-different-albums = 不同专辑
duplicates-filter-placeholder = 按标题、艺人或文件夹筛选
duplicates-groups-summary = { $groups } 组，多余副本 { $extras } 个
duplicates-library-loading = 音乐库仍在加载；请稍后再试。
duplicates-no-duplicates = 未发现重复项。
duplicates-no-filter-matches = 没有符合筛选条件的组。
duplicates-policy-newest = 保留最新
duplicates-policy-oldest = 保留最旧
duplicates-policy-quality = 保留最佳音质
duplicates-scan-hint = 扫描音乐库，查找出现不止一次的曲目。
duplicates-select-none = 全不选
duplicates-selected-count = 已选择 { $count } 个
duplicates-trash-button =
    { $count ->
        [0] 移到回收站
       *[other] 移到回收站（{ $count }）
    }
duplicates-trash-error = { $name }：{ $error }
duplicates-trash-result = 已将 { $count } 个文件移到回收站
duplicates-trash-result-failed = 已将 { $count } 个移到回收站，{ $failed } 个失败
duplicates-trashing = 正在移到回收站 { $done }/{ $total }...
duplicates-window-title = zyv - 重复项
duplicates-scanning = 正在扫描...

## eq-

eq-analyzer-bars = 柱状
eq-analyzer-off = 无分析器
eq-analyzer-wave = 波形
eq-band-badge = 频段标记
eq-band-label = 频段 { $number }
eq-click-nothing = 无操作
    .description = 点击小组件不执行任何操作
eq-click-open = 打开
eq-click-section = 点击
eq-click-toggle = 切换
eq-autoeq = AutoEq
eq-convolver-spatial = 空间
eq-convolver-profile-label = 配置
eq-convolver-no-file = 未加载 IR（内置交叉馈送）
eq-convolver-load = 加载 IR...
eq-convolver-clear = 清除
eq-convolver-mode-label = 模式
eq-convolver-mode-virtual-stereo = 虚拟立体声
eq-convolver-mode-surround-71 = 7.1 环绕声
eq-convolver-wet-label = 湿声比例
eq-convolver-width-label = 宽度
eq-convolver-crossfeed-label = 交叉馈送
eq-convolver-gain-label = 增益
eq-convolver-speakers-title = 扬声器电平
eq-convolver-reset = 重置
eq-convolver-fl = 前左
    .description = 左前扬声器
eq-convolver-fr = 前右
eq-convolver-fc = 中置
eq-convolver-sl = 侧左
eq-convolver-sr = 侧右
eq-convolver-bl = 后左
eq-convolver-br = 后右
eq-convolver-layout-hesuvi = HeSuVi 14 声道 HRIR
eq-convolver-layout-true-stereo = 真立体声（4 声道）
eq-convolver-layout-stereo = 立体声（2 声道）
eq-convolver-layout-mono = 单声道（1 声道）
eq-convolver-layout-generic = 多声道 IR
eq-convolver-error-load = 无法加载脉冲响应：{ $reason }
eq-flatten = 拉平
eq-freq-label = 频率
eq-gain-label = 增益
eq-heading = 均衡器
eq-help-text = 拖动频段可移动它，在频段上滚动可加宽或收窄。处理在为声卡供数据的缓冲区之前进行，因此此窗口打开时，改动大约需要 120 ms 才能传到扬声器。
eq-hint-off = 点击关闭
eq-hint-on = 点击开启
eq-hint-open = 点击打开均衡器
eq-open = 打开均衡器
eq-preset-export = 导出
eq-preset-export-default = 均衡器
eq-preset-name = 预设名称
eq-preset-save = 保存预设
eq-presets = 预设
eq-readout-curve = 曲线
eq-readout-icon = 图标
eq-readout-section = 显示
eq-reset-bands = 重置频段
eq-shape-active = 已调整 { $count } 个频段，峰值 { $peak } dB
eq-shape-flat = 平直，所有频段均为 0 dB
eq-spatial-on = 空间已开启
eq-status-off = 均衡器已关闭
eq-status-on = 均衡器已开启
eq-title = 均衡器小组件
eq-widget-section = 小组件
eq-width-label = 宽度
eq-window-title = zyv - 均衡器

## filter-

filter-field-artist = 艺人
filter-field-album-artist = 专辑艺人
filter-field-album = 专辑
filter-field-genre = 流派
filter-field-source = 来源
filter-field-year = 年份
filter-field-folder = 文件夹
filter-field-comment = 注释
filter-unknown = 未知
filter-clear = 清除筛选
filter-add-column = 添加列
filter-add-column-tooltip = 添加列
filter-all = 全部
filter-clear-filters = 清除所有筛选
filter-clear-selection = 清除选择
filter-empty = 选择一个字段开始筛选
filter-over-cap = 还有 { $count } 项，请搜索以缩小范围
filter-remove-column = 移除列

## folder-

folder-tree-clear-scope = 清除文件夹范围
folder-tree-collapse-all = 全部折叠
folder-tree-collapse-branch = 折叠分支
folder-tree-cover-art = 封面图片
folder-tree-cover-folders = 文件夹
folder-tree-cover-songs = 歌曲
folder-tree-empty = 音乐库中没有文件夹
folder-tree-expand-branch = 展开分支
folder-tree-follow-description = 每次切换时定位并滚动到正在播放的曲目
folder-tree-nonmatch-folders = 不匹配的文件夹
folder-tree-nonmatch-songs = 不匹配的歌曲
folder-tree-play-folder = 播放文件夹
folder-tree-play-songs = 播放 { $count } 首歌曲
folder-tree-resume-description = 停止浏览后滚动回正在播放的曲目
folder-tree-scope-to-folder = 将筛选限定到此文件夹
folder-tree-smooth-description = 平滑滑动到曲目，而不是直接跳转
folder-tree-stripes-description = 隔行着色，让较深的树更易浏览
folder-tree-title = 树
folder-tree-preset-covers = 封面
folder-tree-preset-search = 搜索
folder-tree-preset-now-playing = 正在播放

## genre-

genre-face-mosaic = 马赛克
genre-face-tinted = 着色
genre-face-gradient = 渐变
genre-face-color = 纯色
genre-grid-clear-picked = 清除已选流派
genre-grid-desaturate = 播放时变灰
genre-grid-dim-while-playing = 播放时变暗
    .description = 除正在播放的流派外，其余都变暗
genre-grid-follow-description = 每次切换曲目时滚动到正在播放的流派
genre-grid-merge-many = 将 { $count } 个流派合并到“{ $target }”
genre-grid-merge-one = 将“{ $source }”合并到“{ $target }”
genre-grid-pick-filters = 选中即筛选音乐库
genre-grid-play-genres = 播放 { $count } 个流派
genre-grid-resume-description = 停止浏览后滑回正在播放的流派
genre-grid-show-names = 显示名称
genre-grid-smooth-description = 平滑滑动到流派，而不是直接跳转
genre-grid-tally = { $albums } 张专辑，{ $tracks } 首曲目
genre-grid-tile-face = 图块外观
genre-grid-unmerge = 取消合并 { $count } 个值
genre-grid-preset-spotlight = 聚光灯
genre-grid-preset-compact = 紧凑
genre-grid-preset-browse = 浏览
genre-grid-preset-shelf = 书架
genre-grid-preset-cards = 卡片

## goto-

goto-placeholder = 1:23、83 或 1:02:03
goto-nothing-playing = 没有正在播放的内容
goto-target = 跳到 { $time }
goto-unreadable = 不是有效的时间
goto-hint-before = 按
goto-hint-key = Enter
goto-hint-after = 跳转

## grid-

grid-menu-scroll = 滚动
grid-menu-sort = 排序
grid-sort-artist = 艺人
grid-sort-album = 专辑
grid-sort-year = 年份
grid-sort-added = 最近添加
grid-sort-plays = 最常播放
grid-letter-rail = 字母导航条
    .description = 沿墙边排列的首字母；点击可跳到以该字母开头的第一张专辑
grid-vertical-scroll = 竖向滚动
grid-horizontal-scroll = 横向滚动
grid-jump-to-playing = 跳到正在播放
grid-library-empty = 音乐库为空
grid-play-albums = 播放 { $count } 张专辑
grid-vertical-layout = 竖向布局
    .description = 上下滚动封面墙，每行填满宽度；关闭时左右滚动
grid-follow-description = 每次切换曲目时滚动到正在播放的专辑
grid-resume-description = 停止浏览后滑回正在播放的专辑
grid-smooth-description = 平滑滑动到专辑，而不是直接跳转
grid-section-dimming = 变暗
grid-section-tiles = 图块
grid-dim-while-playing = 播放时变暗
    .description = 除正在播放的专辑外，其余封面都变暗
grid-dim-amount = 变暗程度
    .description = 其他封面变暗的程度
grid-desaturate = 播放时变灰
    .description = 除正在播放的专辑外，其余封面都变为灰度
grid-always = 始终
    .description = 即使没有播放，也让其他封面保持变暗
grid-show-titles = 显示标题
    .description = 在每个封面下方显示专辑和艺人
grid-title-alignment = 标题对齐
grid-tile-size = 图块大小
grid-gap = 间距
grid-art-rounding-description = 让每个封面的角变圆；100% 为圆形
grid-preset-spotlight = 聚光灯
grid-preset-compact = 紧凑
grid-preset-browse = 浏览
grid-preset-shelf = 书架
grid-preset-new-arrivals = 新到

## group-

group-panel-add-slot = 添加槽位
group-panel-move-down = 下移
group-panel-move-up = 上移
group-panel-remove-slot = 移除槽位
group-panel-split-side-by-side = 左右拆分
group-panel-split-stacked = 上下拆分
group-panel-swap-panels = 交换面板
group-panel-title = 分组

## head-

head-piece-artist = 艺人
    .description = 艺人的名称
head-piece-album = 专辑
head-piece-year = 年份
head-piece-genre = 流派
head-piece-quality = 音质
head-piece-tracks = 曲目
head-piece-time = 时长
head-piece-spacer = 间隔
head-piece-divider = 分隔线
head-piece-art = 封面
    .description = 专辑封面图块
head-unknown = 未知

## headers-

headers-off = 关
headers-compact = 紧凑
headers-expanded = 展开

## health-

health-caption-art = { $total } 中的 { $albums }，{ $tracks }
health-caption-duplicates = { $groups }，涉及 { $tracks }
health-caption-formats = { $total } 中的 { $unwritable }
health-caption-gaps = { $total } 中的 { $albums }
health-caption-missing = { $total } 中缺少 { $missing }
health-caption-sort = 专辑艺人 { $album_artists }，专辑 { $albums }，标题 { $titles }
health-caption-split = 有标签 { $tagged }，已测量 { $measured }，缺失 { $missing }
health-caption-split-refused = 有标签 { $tagged }，已测量 { $measured }，缺失 { $missing }，无节拍 { $refused }
health-checks-menu = 统计的标签
health-click-opens = 点击打开音乐库健康度
health-click-section = 点击
health-complete = 没有缺失
health-count-groups = { $count } 组
health-desc-acoustic = 没有声学指纹的曲目，因此无法为它们找到听感相似的曲目。
health-desc-art = 没有封面的专辑，文件中未嵌入，旁边也没有图片。
health-desc-duplicates = 艺人和标题相同、时长也大致相同的曲目组。
health-desc-gaps = 曲目编号有跳号，或有曲目完全没有编号的专辑。
health-desc-genre = 文件中没有流派的曲目。
health-desc-rating = 你还没有评分的曲目。
health-desc-replaygain = 没有测量响度的曲目，因此播放时会比其他曲目更响或更轻。
health-desc-sort-names = 有多少名称带有排序名，即决定其按字母顺序排在何处的写法。
health-desc-tempo = 没有速度信息的曲目，按 BPM 排序和匹配时需要读取它。
health-desc-writable = zyv 能读取但无法写回标签的格式中的曲目。少见的分片 MP4 结构也会拒绝写入，这里不计入。
health-desc-year = 没有发行年份的曲目。
health-drill = 显示这些
health-fix-analyze = 分析缺失项
health-fix-duplicates = 打开重复项
health-fix-genres = 标注流派
health-fix-measure = 测量缺失项
health-fix-fill = 补全缺失项
health-measuring-art = 正在检查专辑封面，{ $done } / { $total }
health-measuring-duplicates = 正在匹配重复项
health-measuring-formats = 正在读取文件格式
health-measuring-gaps = 正在检查曲目编号
health-open = 打开音乐库健康度
health-open-on-click = 点击时打开音乐库健康度
    .description = 点击小组件打开音乐库健康度窗口，查看完整度的详细分解
health-overview-complete = { $total } 中的 { $complete } 标签完整
health-overview-missing = 缺失 { $missing }
health-readout-section = 显示
health-running = 运行中
health-section-audio = 音频
health-section-files = 文件与结构
health-section-overview = 概览
health-section-tags = 标签
health-show-percent = 显示百分比
    .description = 在图标旁显示完整度；关闭时只显示图标，悬停时显示数量
health-tile-acoustic = 声学向量
health-tile-album = 专辑
health-tile-art = 专辑封面
health-tile-artist = 艺人
health-tile-duplicates = 重复项
health-tile-gaps = 专辑缺号
health-tile-genre = 流派
health-tile-rating = 评分
health-tile-replaygain = ReplayGain
health-tile-sort-names = 排序名
health-tile-tempo = 速度
health-tile-writable = 不支持
health-tile-year = 年份
health-tile-title = 标题
health-tooltip-missing = 缺失的标签
health-waiting = 等待中
health-widget-title = 健康度小组件
health-window-title = zyv - 音乐库健康度

## hint-

hint-press = 按
hint-key-enter = Enter

## history-

history-column-last-played = 上次播放
history-live-plays-file = 播放你自己的这首歌曲副本
history-live-plays-station = 播放电台；你的音乐库中没有这首歌曲
history-descending = 降序
    .description = 反向排序
history-empty-never = 每首曲目都已播放过
history-empty-recent = 尚无收听记录
history-headings = 将最近列表按专辑分段；“展开”会加上封面和统计
history-sort-browse = 浏览顺序
history-sort-date-added = 添加日期
history-sort-menu = 排序
    .description = 从未播放的曲目如何排序
history-title = 历史
history-view-most = 最常播放
history-view-never = 从未播放
history-view-recent = 最近播放
history-view-recent-short = 最近
history-play-from = 播放来源
history-unknown-row = 不在你的音乐库中；双击可通过插件播放
history-finding = 正在 { $source } 中搜索 { $title }...
history-not-found = { $source } 中没有与 { $title } 匹配的结果
history-find-failed = 无法搜索 { $source }：{ $reason }
history-no-plugins = 没有正在运行的插件能搜索这首歌曲
history-pick-plugin = 在此行菜单的“播放来源”下选择一个插件
history-view-row = 视图
    .description = 面板显示收听记录的哪一部分
history-preset-timeline = 时间线
history-preset-charts = 排行
history-preset-discover = 发现

## info-

info-item-track-no = 曲目号
info-item-title = 标题
info-item-duration = 时长
info-item-next = 下一首
info-item-queued = 已排队
info-item-output = 输出
info-item-favourite = 收藏
info-item-rating = 评分

## keymap-

keymap-close-window = 关闭窗口
keymap-decrease-font-size = 减小字号
keymap-focus-search = 聚焦搜索
keymap-go-to-time = 跳到指定时间
keymap-step-backward = 后退一步
keymap-step-forward = 前进一步
keymap-group-browsing = 浏览
keymap-group-editing = 编辑
keymap-group-library = 音乐库
keymap-group-playback = 播放
keymap-group-view = 视图
keymap-group-windows = 窗口
keymap-increase-font-size = 增大字号
keymap-key-backspace = Backspace
keymap-key-delete = Delete
keymap-key-down = 下
keymap-key-end = End
keymap-key-esc = Esc
keymap-key-home = Home
keymap-key-insert = Insert
keymap-key-left = 左
keymap-key-page-down = Page Down
keymap-key-page-up = Page Up
keymap-key-right = 右
keymap-key-space = 空格
keymap-key-tab = Tab
keymap-key-up = 上
keymap-mod-alt = Alt
keymap-mod-cmd = Cmd
keymap-mod-ctrl = Ctrl
keymap-mod-fn = Fn
keymap-mod-option = Option
keymap-mod-shift = Shift
keymap-mod-super = Super
keymap-mod-win = Win
keymap-new-window = 新建窗口
keymap-next-track = 下一首
keymap-open-about = 打开关于
keymap-report-issue = 报告问题
keymap-open-discussions = 打开讨论区
keymap-open-chat = 打开聊天
keymap-open-console = 控制台
keymap-open-equalizer = 打开均衡器
keymap-open-preset-picker = 打开预设选择器
keymap-open-quick-play = 快速播放
keymap-open-settings = 打开设置
keymap-open-panel-settings = 面板设置
    .description = 打开当前焦点面板的设置窗口
keymap-open-health = 打开音乐库健康度
keymap-open-power-search = 高级搜索
keymap-open-stats = 打开统计
keymap-open-tasks = 任务
keymap-open-welcome = 打开欢迎页
keymap-play-random = 随机播放一首曲目
keymap-play-similar = 播放相似曲目
keymap-previous-track = 上一首
keymap-quit = 退出 zyv
keymap-reset-font-size = 重置字号
keymap-seek-backward = 快退
keymap-seek-forward = 快进
keymap-stamp-line = 标记歌词行时间
    .description = 将当前播放位置写入正在编辑的歌词行
keymap-ab-repeat = 设置 A-B 循环
keymap-ab-clear = 清除 A-B 循环
keymap-bookmark = 添加书签
keymap-bookmark-named = 添加命名书签
keymap-prev-bookmark = 上一个书签
keymap-next-bookmark = 下一个书签
keymap-cue = 提示点
keymap-cue-prev = 上一个提示点
keymap-cue-next = 下一个提示点
keymap-cue-clear = 清除提示点
keymap-stop-playback = 停止
keymap-toggle-playback = 播放 / 暂停
keymap-toggle-post-shader = 切换叠加着色器
keymap-toggle-zoom = 放大面板组
keymap-type-ahead-next = 下一个输入匹配项
keymap-type-ahead-prev = 上一个输入匹配项
keymap-next-tab = 下一个标签页
keymap-prev-tab = 上一个标签页
keymap-toggle-mute = 切换静音
keymap-toggle-shuffle = 切换随机播放
keymap-cycle-shuffle-mode = 轮换随机模式
keymap-cycle-loop = 轮换循环模式
keymap-toggle-stop-after = 切换播完当前后停止
keymap-toggle-continuation = 切换继续播放
keymap-sleep-off = 关闭睡眠定时器
keymap-clear-queue = 清空队列
keymap-toggle-favourite = 切换收藏
keymap-rename-track = 重命名曲目
keymap-volume-up = 增大音量
keymap-volume-down = 减小音量
keymap-toggle-crossfade = 切换淡入淡出
keymap-toggle-crossfade-albums = 切换专辑内淡入淡出
keymap-cycle-replaygain-mode = 轮换 ReplayGain 模式
keymap-toggle-exclusive-output = 切换独占输出
keymap-toggle-eq = 切换均衡器
keymap-flatten-eq = 拉平均衡器
keymap-toggle-scrobbling = 切换 Scrobble
keymap-toggle-discord = 切换 Discord 动态状态
keymap-toggle-broadcast = 切换推流
keymap-toggle-capture = 切换流录制
keymap-close-panel = 关闭面板
keymap-new-empty-window = 新建空窗口
keymap-open-signals = 信号
keymap-import-workspace = 导入工作区
keymap-save-layout = 保存布局
keymap-save-workspace = 保存工作区
keymap-toggle-quit-to-tray = 切换常驻托盘
keymap-toggle-design-mode = 切换设计模式
keymap-toggle-theme = 切换浅色与深色主题
keymap-toggle-resize-lock = 切换面板大小锁定
keymap-toggle-menubar = 切换菜单栏
keymap-toggle-decorations = 切换系统窗口边框
keymap-toggle-art-theming = 切换随歌曲变换主题
keymap-toggle-seams = 切换面板接缝
keymap-toggle-readings = 切换名称读音
keymap-toggle-watch-folders = 切换监视文件夹
keymap-toggle-backdrop-shader = 切换背景着色器
keymap-toggle-backdrop-all-windows = 切换所有窗口背景
keymap-toggle-milkdrop-hard-cuts = 切换 MilkDrop 硬切
keymap-random-milkdrop-preset = 随机 MilkDrop 预设
keymap-toggle-milkdrop-backdrop = 切换 MilkDrop 背景
keymap-toggle-milkdrop-lock = 切换 MilkDrop 预设锁定
keymap-toggle-mini = 切换迷你播放器
keymap-rescan-library = 重新扫描音乐库
keymap-abort-scan = 停止扫描
keymap-measure-replaygain = 测量 ReplayGain
keymap-analyze-tempo = 分析速度
keymap-build-acoustic = 描述曲目的听感
keymap-fill-sort-names = 补全排序名
keymap-romanize-library = 音乐库罗马字化
keymap-find-duplicates = 在音乐库中打开重复项查找
keymap-tag-genres = 标注流派

## lastfm-

lastfm-import-matching = 正在与音乐库匹配
lastfm-import-read = 已读取 { $count } 首喜爱的曲目
lastfm-import-stopped = 读取 { $count } 首喜爱的曲目后已停止
lastfm-import-matched = ，匹配 { $count } 首
lastfm-import-added = ，已将 { $count } 首加入收藏
lastfm-import-unknown = ，{ $count } 首不在你的音乐库中
lastfm-import-plays-read = 已读取 { $count } 首有播放记录的曲目
lastfm-import-plays-stopped = 读取 { $count } 首曲目后已停止
lastfm-import-plays-matched = ，匹配 { $count } 首
lastfm-import-plays-updated = ，新增 { $count } 次播放
lastfm-import-history = 正在读取 Scrobble 历史
lastfm-import-plays-counts = 正在读取播放次数
lastfm-import-plays-writing = 正在写入播放历史
lastfm-import-plays-dated = ，{ $count } 条日期来自 Last.fm
lastfm-import-plays-unknown = ，{ $count } 条属于不在音乐库中的歌曲
lastfm-import-plays-stopped-history = 读取 { $count } 条 Scrobble 后已停止

## letter-

letter-rail-compact = 紧凑导航条
letter-rail-side = 导航条位置

## library-

library-play = 播放
    .description = 播放所选曲目
library-play-album = 播放专辑
    .description = 播放整张专辑
library-play-group = 播放分组
library-play-tracks = 播放 { $count } 首曲目
library-play-similar = 播放相似曲目
library-filter-by-album = 按专辑筛选
library-filter-by-artist = 按艺人筛选
library-jump-to-playing = 跳到正在播放
library-menu-display = 显示
library-collapse-all = 全部折叠
library-expand-all = 全部展开
library-disc = 第 { $number } 张碟
library-empty-title = 打开音乐文件夹
library-empty-note = 它会被扫描进音乐库（flac、mp3、ogg、opus、m4a、aac、wav、aiff）
library-headers = 标题栏
library-group-by = 分组依据
library-header-row = 标题行
    .description = 单行标题从左到右显示的内容；间隔或分隔线把它分成左右两侧
library-header-lines = 标题行数
library-follow-description = 每次切换曲目时滚动到正在播放的曲目
library-resume-description = 停止浏览后滑回正在播放的曲目
library-smooth-description = 平滑滑动到曲目，而不是直接跳转
library-columns = 列
    .description = 显示哪些曲目列
library-column-headers = 列标题
    .description = 在表格上方显示列标题
library-column-rename = 重命名...
library-column-rename-reset = 重置名称
library-column-rename-name = 标题
library-column-rename-note = 代替内置标题显示；留空则恢复内置标题，只填一个空格则标题留白
library-sort-on-click = 点击排序
    .description = 点击列标题即可按该列排序表格
library-group-search-results = 搜索结果分组
    .description = 让搜索结果保持按专辑分组
library-compact-plays = 紧凑播放次数
    .description = 以简短形式显示播放次数，例如 1.2k
library-line-height = 行高
library-text-size = 文字大小
library-flush-background = 背景铺满
library-gap-above = 上方间距
library-gap-below = 下方间距
library-section-rows = 行
    .description = 表格行的外观
library-row-height = 行高
    .description = 每行的高度
library-row-spacing = 行间距
    .description = 行与行之间的空间
library-stripes = 交替高亮
    .description = 隔行着色，让长列表更易浏览
library-row-borders = 行边框
    .description = 表格每行下方的细线
library-art-description = 每个分组所属专辑的封面
library-art-rounding = 封面圆角
library-art-position = 封面位置
library-art-margin = 封面边距
library-circular-portraits = 圆形肖像
    .description = 将艺人肖像绘制为圆形
library-genre-face = 流派外观
library-preset-compact = 紧凑
library-preset-showcase = 展示
library-preset-dj = DJ
library-preset-tagging = 标签整理
library-preset-audiophile = 发烧友

## listens-

listens-clear-body = { $total } 条收听记录中有 { $imported } 条是导入的。只清除这些，还是清除整个历史？
listens-clear-body-plain = 这将从历史中删除 { $listens }。播放次数将从零重新开始。
listens-clear-button = 清除历史
listens-clear-everything = 全部清除
listens-clear-imported = 清除导入的记录
listens-clear-title = 清除收听历史？
listens-count = { $count } 条收听记录

## lyrics-

lyrics-always-centered = 始终居中
lyrics-auto-search = 自动搜索
lyrics-bold = 粗体
lyrics-build-word-by-word = 逐字跟随演唱
lyrics-edge-bottom = 底部
lyrics-edge-top = 顶部
lyrics-edit-hint-after-stamp = 打时间戳
lyrics-edit-hint-or = 或
lyrics-edit-loading = 正在加载歌词...
lyrics-edit-lyrics = 编辑歌词
lyrics-edit-offset = 偏移
lyrics-edit-offset-unit = 秒
lyrics-edit-saving = 正在保存...
lyrics-edit-section = 歌词
lyrics-edit-stamp = 打时间戳
lyrics-edit-stamp-time = 标记 { $time }
lyrics-edit-window-title = zyv - 编辑歌词
lyrics-fade-lines-in = 歌词行淡入
lyrics-falloff-edge = 渐隐边缘
lyrics-find-online = 在线查找歌词...
lyrics-follow-playback = 跟随播放
lyrics-font = 字体
    .description = 歌词的字体
lyrics-gap-threshold = 间奏阈值
lyrics-head-build = 逐步显现
lyrics-head-fill = 填充
lyrics-hide-upcoming = 隐藏后续歌词行
lyrics-lead-in-rest = 开头休止
lyrics-line-falloff = 行渐隐
lyrics-line-spacing = 行间距
lyrics-look-again = 重新查找
lyrics-mark-dots = 圆点
lyrics-mark-note = 音符
lyrics-marked-notice = 已标记为无歌词
lyrics-matcher-blocked-no-match = 没有可应用的匹配项
lyrics-matcher-blocked-pick = 选择一个匹配项以应用
lyrics-matcher-blocked-saving = 正在保存歌词...
lyrics-matcher-match-count = { $count } 个匹配项
lyrics-matcher-no-query = 此曲目没有可用于匹配的艺人和标题
lyrics-matcher-pick-preview = 选择一个匹配项以预览
lyrics-matcher-search-failed = 搜索失败：{ $error }
lyrics-matcher-synced-tag = { $provider }  同步
lyrics-matcher-window-title = zyv - 查找歌词
lyrics-no-lyrics-notice = 无歌词
lyrics-no-lyrics-track = 此曲目无歌词
lyrics-read-head-style = 读取头样式
lyrics-rest-in-gaps = 间奏时显示休止
lyrics-rest-marker = 休止标记
lyrics-search-button = 在线搜索按钮
lyrics-search-online = 在线搜索
lyrics-show-song-name = 显示歌曲名
lyrics-text-size = 文字大小
lyrics-title = 歌词
lyrics-title-unsynced = 非同步时显示标题
lyrics-unsung-dim = 未唱部分变暗
lyrics-wipe-lyrics = 清除歌词
lyrics-wrap-lines = 长行自动换行
lyrics-preset-karaoke = 卡拉 OK
lyrics-preset-teleprompter = 提词器
lyrics-preset-quiet = 安静

## matcher-

matcher-section-matches = 匹配项

## menu-

menu-about = 关于
menu-analyze-tempo = 分析速度...
menu-application = 应用程序
menu-apply-layout = 应用布局
menu-apply-workspace = 应用工作区
menu-build-acoustic = 生成声学向量...
menu-chat = 聊天
menu-close = 关闭
menu-console = 控制台
menu-design-mode = 设计模式
menu-discussions = 讨论区
menu-empty-window = 空窗口
menu-equalizer = 均衡器
menu-exit = 退出
menu-fill-sort-names = 补全排序名...
menu-romanize-library = 音乐库罗马字化...
menu-find-duplicates = 查找重复项...
menu-go-to-time = 跳到指定时间...
menu-tag-genres = 标注流派...
menu-health = 音乐库健康度
menu-power-search = 高级搜索
menu-quick-play = 快速播放
menu-hide-menubar = 隐藏菜单栏
menu-import-workspace = 导入工作区...
menu-library = 音乐库
menu-measure-replaygain = 测量 ReplayGain...
menu-new-ellipsis = 新建...
menu-new-window = 新建窗口
menu-new-window-from-layout = 从布局新建窗口
menu-new-window-from-panel = 从面板新建窗口
menu-no-layouts = 没有布局
menu-no-presets = 没有预设
menu-no-workspaces = 没有工作区
menu-os-decorations = 系统窗口边框
menu-overlay-shader = 叠加着色器
menu-panel-built-in = 内置
menu-panel-new = 新建...
menu-panel-no-layouts = 没有布局
menu-panel-no-presets = 没有预设
menu-panel-no-workspaces = 没有工作区
menu-panel-title = 菜单
menu-panels = 面板
menu-panels-presets = 预设
menu-pause = 暂停
menu-playback = 播放
menu-remain-in-tray = 常驻托盘
menu-report-issue = 报告问题
menu-rescan-library = 重新扫描音乐库
menu-save-layout = 保存布局
menu-save-workspace = 保存工作区
menu-section-add = 添加
menu-section-analyze = 分析
menu-section-app = 应用
menu-section-interface = 界面
menu-section-layouts = 布局
menu-section-listening = 收听
menu-section-maintain = 维护
menu-section-session = 会话
menu-section-track = 曲目
menu-section-sleep = 睡眠
menu-section-tuning = 音效调节
menu-settings = 设置
menu-signals = 信号
menu-song-theming = 随歌曲变换主题
menu-stats = 统计
menu-tasks = 任务
menu-update-available = 有可用更新
menu-welcome = 欢迎
menu-window = 窗口
menu-workspace = 工作区
menu-workspace-builtin-tag = 内置

## menubar-

menubar-button-tasks = 任务按钮
    .description = 在菜单栏中显示后台任务按钮
menubar-button-sleep = 睡眠定时器按钮
menubar-button-rescan = 重新扫描按钮

## metadata-

metadata-copy-field = 复制{ $field }
metadata-cover-background = 封面背景
metadata-cover-opacity = 封面不透明度
metadata-display = 显示
metadata-display-sheet = 表单
metadata-display-table = 表格
metadata-edit-save = 保存标签
metadata-field-album-artist-sort = 专辑艺人排序
metadata-field-album-sort = 专辑排序
metadata-field-artist-sort = 艺人排序
metadata-field-bit-depth = 位深
metadata-field-bitrate = 比特率
metadata-field-bookmarks = 书签
metadata-field-bpm-measured = { $bpm }（测量值）
metadata-field-codec = 编解码器
metadata-field-comment = 注释
metadata-field-copies = 副本
metadata-field-cover = 封面
metadata-field-source = 来源
    .description = 曲目的播放来源：本地音乐库、电台、服务器或插件
metadata-source-local = 本地
metadata-source-radio = 电台
metadata-source-subsonic = Subsonic
metadata-source-unknown = 未知
metadata-field-station = 电台
    .description = 流所公布的电台名称
metadata-field-homepage = 主页
    .description = 电台公布的网站
metadata-field-disc = 碟号
metadata-field-file = 文件
metadata-field-first-played = 首次播放
metadata-field-folder = 文件夹
metadata-field-gain-album = 专辑增益
metadata-field-gain-track = 曲目增益
metadata-field-last-played = 上次播放
metadata-field-lastfm-listeners = Last.fm 听众
metadata-field-lastfm-loved = 在 Last.fm 上喜爱
metadata-field-lastfm-plays = Last.fm 播放次数
metadata-field-lastfm-tags = Last.fm 标签
metadata-field-lastfm-user-plays = 你的 Last.fm 播放次数
metadata-field-lyrics = 歌词
metadata-field-mb-country = 发行国家
metadata-field-mb-date = 发行日期
metadata-field-mb-first-release = 首次发行
metadata-field-mb-isrc = ISRC
metadata-field-mb-label = 厂牌
metadata-field-missing = 缺失
metadata-field-rank = 排名
metadata-field-recent-plays = 最近播放
metadata-field-sample-rate = 采样率
metadata-field-similar = 相似曲目
metadata-field-size = 大小
metadata-field-title-sort = 标题排序
metadata-field-track = 曲目
metadata-fields = 字段
metadata-find-online = 在线查找标签...
metadata-no-library = 音乐库尚未加载
metadata-romanize = 排序名罗马字化
metadata-romanize-needs-dictionary = 日文名称罗马字化需要词典；请在设置的“音乐库”页面下载
metadata-romanize-sort-names = 排序名罗马字化
metadata-row-borders-description = 表格每行下方的细线
metadata-cover-embedded = 内嵌，{ $px }
metadata-cover-folder = { $file }，{ $px }
metadata-hide-empty = 隐藏空字段
metadata-loved-no = 否
metadata-loved-yes = 是
metadata-lyrics-plain = 纯文本
metadata-lyrics-synced = 同步
metadata-missing-none = 没有缺失
metadata-rank-value = 第 { $rank } 名
metadata-tags-scope-album = 来自专辑
metadata-tags-scope-artist = 来自艺人
metadata-track-of = { $track } / { $total }
metadata-value-none = —
metadata-source = 来源
metadata-stripes-description = 表格隔行着色
metadata-preset-tagging = 标签整理
metadata-preset-technical = 技术
metadata-preset-listening = 收听
metadata-preset-minimal = 极简
metadata-preset-overview = 概览

## milkdrop-

milkdrop-presets = 预设
milkdrop-tuning = 调节
milkdrop-roots = 预设文件夹
milkdrop-add-root = 添加文件夹
milkdrop-remove-root = 移除文件夹
milkdrop-folder = 文件夹
milkdrop-filter-presets = 筛选预设
milkdrop-preset-count = { $total } 个预设中的 { $count } 个
milkdrop-locked = 锁定预设
    .description = 停留在当前显示的预设，不再切换
milkdrop-duration = 时长
    .description = 每个预设播放多久后由下一个接替
milkdrop-beat-sensitivity = 节拍灵敏度
milkdrop-hard-cuts = 硬切
milkdrop-fps = 帧率
milkdrop-scale = 渲染比例
milkdrop-tint = 着色强度
milkdrop-fade-duration = 过渡时间
milkdrop-idle = 空闲时
milkdrop-idle-hold = 保持
milkdrop-idle-fade = 淡出
milkdrop-run-focused = 仅在获得焦点时运行
milkdrop-show-name = 显示预设名称
milkdrop-next = 下一个预设
milkdrop-previous = 上一个预设
milkdrop-random = 随机预设
milkdrop-open-folder = 打开预设文件夹
milkdrop-rescan = 重新扫描
    .description = 重新查找预设文件夹中新增或删除的预设
milkdrop-rotation = 轮换
    .description = “下一个”“上一个”和定时切换所轮换的预设
milkdrop-rotation-all = 所有预设
milkdrop-empty = 未找到预设。
milkdrop-packs-hint = 将预设包放入此文件夹，或在下方添加你自己的文件夹，然后重新扫描
milkdrop-no-gl = MilkDrop 无法启动。
milkdrop-still-starting = MilkDrop 仍在启动。
milkdrop-still-starting-detail = 正在等待显卡驱动提供 OpenGL 上下文。
milkdrop-no-frames = MilkDrop 正在运行，但还没有收到任何画面。
milkdrop-no-frames-detail = 正在 { $renderer }、{ $version } 上渲染。详情见控制台。
milkdrop-favorite = 收藏预设
milkdrop-favorite-short = 收藏
milkdrop-favorited = 已收藏
milkdrop-favorites-only = 仅收藏
    .description = 只列出标记为收藏的预设
milkdrop-rotation-favorites = 收藏（{ $count }）
milkdrop-no-favorites = 还没有收藏，因此轮换会遍历整个库
milkdrop-reveal = 显示预设文件
milkdrop-reveal-short = 显示
milkdrop-current = 当前预设
    .description = 当前显示的预设
milkdrop-no-preset = 尚未加载任何内容
milkdrop-color = 颜色
milkdrop-color-preset = 预设
milkdrop-color-theme = 主题
milkdrop-color-palette = 调色板
milkdrop-color-cover = 封面
milkdrop-name-always = 始终显示名称
    .description = 让预设名称一直显示在屏幕上，而不只在切换预设时显示
milkdrop-flip-horizontal = 水平翻转
milkdrop-flip-vertical = 垂直翻转
milkdrop-choose = 选择预设
milkdrop-picker-title = 选择预设
milkdrop-picker-backdrop = 背景
milkdrop-picker-host = 为 { $host } 选择
milkdrop-view-tree = 文件夹
milkdrop-view-grid = 网格
milkdrop-nested = 包含子文件夹
    .description = 包括子文件夹中的预设
milkdrop-locate-current = 转到当前
milkdrop-load-preset = 加载预设
milkdrop-unfavorite = 取消收藏
milkdrop-reveal-folder = 显示文件夹
milkdrop-show-controls = 显示控件
milkdrop-preset-ambient = 氛围
milkdrop-preset-party = 派对
milkdrop-preset-browse = 浏览
milkdrop-preset-low-power = 低功耗

## mini-

mini-tip-back = 返回完整布局
mini-tip-shrink = 缩小为迷你播放器

## model-

model-summary-dsp-timbre-1 = 快速的内置提取器，直接从信号描述音色和响度
model-summary-panns-cnn10 = 在日常声音上训练的神经网络；速度较慢，但更能区分风格和乐器

## oscilloscope-

oscilloscope-channels = 声道
oscilloscope-channels-mono = 单声道
oscilloscope-channels-overlay = 叠加
oscilloscope-channels-split = 分开
oscilloscope-fill = 填充
oscilloscope-gain = 增益
oscilloscope-gradient-mode = 渐变模式
oscilloscope-grid = 网格
oscilloscope-hold-on-pause = 暂停时保持
    .description = 暂停时保留静止画面，而不是让波形归于平直
oscilloscope-line-width = 线宽
oscilloscope-persistence = 余辉
oscilloscope-section-trace = 波形
oscilloscope-trigger = 触发
oscilloscope-trigger-falling = 下降沿
oscilloscope-trigger-level = 触发电平
oscilloscope-trigger-off = 关
oscilloscope-trigger-rising = 上升沿
oscilloscope-window = 时间窗口
oscilloscope-preset-phosphor = 荧光
oscilloscope-preset-sweep = 扫描
oscilloscope-preset-zoom = 放大
oscilloscope-preset-stereo = 立体声

## output-

output-detail-badge = 徽标
output-detail-compact = 紧凑
output-detail-expanded = 展开
output-detail-label = 详细程度
output-device-name = 设备名称
output-file-rate = 文件采样率
output-mode-exclusive = 独占
output-mode-shared = 共享
output-no-output = 无输出
output-nothing-playing = 没有播放
output-pick-another-device = 请选择其他设备，或关闭独占模式
output-headline-numbers = { $rate } Hz，{ $channels } 声道，{ $format }
output-headline = { $mode }，{ output-headline-numbers }
output-headline-device = { $mode }（{ $device }），{ output-headline-numbers }
output-fell-back-to-shared = 独占模式已回退为共享：{ $why }
output-replaygain-levelling = ReplayGain 正在将此文件调整 { $db } dB
output-replaygain-short = ReplayGain { $db } dB
output-rate-resampled = 正在播放的文件为 { $rate } Hz，已重采样以适配设备
output-rate-resampled-short = { $rate } Hz 文件已重采样
output-rate-native = 正在播放的文件为 { $rate } Hz，没有重采样
output-rate-native-short = { $rate } Hz 文件，未重采样
output-start-track-hint = 开始播放曲目即可查看设备接受的格式
output-title = 输出

## overlay-

overlay-dim = 变暗
    .description = 显示叠加层时，下方主面板变暗的程度
overlay-title = 叠加层
overlay-toggle = 切换叠加层
    .description = 显示或隐藏叠加面板

## pace-

pace-under-a-minute = 不到一分钟
pace-minutes = 约 { $count } 分钟
pace-hours = 约 { $count } 小时
pace-half-hours = 约 { $value } 小时
pace-days = 约 { $count } 天
pace-workers = { $count } 个工作线程

## panel-

panel-settings = 面板设置
panel-menu-label = 面板
panel-save-as-preset = 另存为预设
panel-rename = 重命名
    .description = 为此面板起一个自己的名称
panel-rename-name = 名称
panel-rename-note = 显示在面板的标签页上；留空则恢复内置名称
panel-rename-hint-after = 重命名
panel-was-closed = 此面板已关闭
panel-reset = 重置
    .description = 将这些设置恢复为默认值
panel-inverse = 反转
panel-apply-song-theme = 应用歌曲主题
panel-page-appearance = 外观
panel-page-behavior = 行为
panel-page-shader = 着色器
panel-section-placement = 位置
panel-section-size = 大小
panel-section-opacity = 不透明度
panel-section-frame = 边框
panel-section-colors = 颜色
panel-section-font = 字体
panel-section-slider = 滑块
panel-section-shader = 着色器
panel-section-signals = 信号
panel-section-slots = 槽位
panel-awaiting-approval = 等待批准
panel-size-off = 关
panel-locked = 已锁定
panel-drag-anchor = 拖动锚点
panel-slot-controls = 槽位控制
panel-min-width = 最小宽度
panel-max-width = 最大宽度
panel-min-height = 最小高度
panel-max-height = 最大高度
panel-own-opacity = 独立不透明度
    .description = 为此面板使用独立的表面不透明度，而非全局设置
panel-surface-opacity = 表面不透明度
    .description = 此面板表面的不透明程度
panel-margin = 外边距
    .description = 此面板在边框外保留的空间（每一侧）
panel-padding = 内边距
panel-rounding = 圆角
panel-border = 边框线
panel-font = 字体
    .description = 面板的字体；默认跟随应用字体
panel-font-size = 字号
    .description = 此面板文字相对于应用字号的大小
panel-slider-rounding = 滑块圆角
    .description = 此面板滑块两端的圆润程度
panel-slider-knob = 滑块旋钮
    .description = 在此面板的滑块上显示圆形旋钮
panel-surface-shader = 表面着色器
    .description = 在此面板的表面绘制着色器
panel-run-when-idle = 空闲时运行
    .description = 没有播放时也让着色器保持运动
panel-shader-is-scene = 此着色器是场景，因此会填满面板，而不是叠加在面板上绘制
    .description = 面板的着色器是场景时显示
panel-dock-back = 停靠回原处
panel-pop-out = 弹出
panel-close = 关闭
panel-duplicate = 复制面板
panel-reveal-in-browser = 在文件管理器中显示
panel-play-next = 下一首播放
panel-add-to-queue = 加入队列
panel-add-to-playlist = 加入播放列表
panel-remove-bookmarks = 删除 { $count } 个书签
panel-favourite-add = 加入收藏
panel-favourite-remove = 取消收藏
    .description = 取消所选曲目的收藏标记
panel-copy = 复制
panel-copy-title = 复制标题
panel-copy-artist = 复制艺人
panel-copy-album = 复制专辑
panel-copy-filename = 复制文件名
panel-copy-path = 复制路径
panel-copy-link = 复制链接
panel-open-in-browser = 在浏览器中打开
panel-link-missing = 没有对应的网页
panel-link-failed = 无法获取链接
panel-catalog-custom-controls = 自定义控件
panel-title-custom-controls = 自定义控件
panel-controls-unconfigured = 尚未设置
panel-page-layout = 布局
panel-page-view = 视图
panel-page-content = 内容
panel-page-source = 来源
panel-page-bindings = 绑定
panel-page-emitters = 发射器
panel-page-forces = 力场
panel-page-scene = 场景
panel-title-library = 音乐库
panel-title-album-grid = 专辑网格
panel-catalog-album-carousel = 专辑轮播
panel-catalog-artist-grid = 艺人网格
panel-catalog-biography = 艺人简介
panel-catalog-cover-art = 封面图片
panel-catalog-drawer = 抽屉
panel-catalog-eq-widget = 均衡器小组件
panel-catalog-filter = 筛选
panel-catalog-folder-tree = 文件夹树
panel-catalog-genre-grid = 流派网格
panel-catalog-health-widget = 健康度小组件
panel-catalog-group-application = 应用程序
panel-catalog-group-arrangement = 编排
panel-catalog-group-catalogue = 目录
panel-catalog-group-controls = 控件
panel-catalog-group-details = 详情
panel-catalog-group-experimental = 实验性
panel-catalog-group-plugins = 插件
    .description = 由插件提供的面板
panel-catalog-group-visualizers = 可视化
panel-catalog-group-widgets = 小组件
panel-catalog-history = 历史
panel-catalog-bookmarks = 书签
panel-catalog-stations = 电台
panel-catalog-menu = 菜单
panel-catalog-metadata = 元数据
panel-catalog-oscilloscope = 示波器
panel-catalog-overlay = 叠加层
panel-catalog-particles = 粒子
panel-catalog-playlists = 播放列表
panel-catalog-queue = 队列
panel-catalog-queue-widget = 队列小组件
panel-catalog-seek = 进度
panel-catalog-slide = 滑片
panel-catalog-spectrogram = 频谱图
panel-catalog-spectrum = 频谱
panel-catalog-stats-widget = 统计小组件
panel-catalog-status = 状态
panel-catalog-track-info = 曲目信息
panel-catalog-vu-meter = VU 表
panel-catalog-waveform = 波形
panel-catalog-window-controls = 窗口控制
panel-columns-description = 显示哪些曲目列
panel-headings = 标题
    .description = 列表标题的样式：关闭、紧凑或展开
panel-jump-to-playing = 跳到正在播放
panel-menu-display = 显示
panel-title-artists = 艺人
panel-title-genres = 流派
panel-title-oscilloscope = 示波器
panel-title-particles = 粒子
panel-title-playback = 播放
panel-title-seek = 进度
panel-title-shader = 着色器
panel-title-spectrogram = 频谱图
panel-title-spectrum = 频谱
panel-title-theme-toggle = 主题切换
    .description = 在浅色和深色主题之间切换的按钮
panel-title-track-info = 曲目信息
panel-title-volume = 音量
panel-title-vu = VU 表
panel-title-waveform = 波形
panel-approve = 批准
    .description = 信任此着色器来源并允许其运行
panel-turn-off = 关闭
panel-new-playlist = 新建播放列表...
panel-edit-tags = 编辑标签...
panel-edit-cover = 编辑封面图片...
panel-rename-files = 重命名文件...
panel-convert = 转换...
panel-catalog-drag-anchor = 拖动锚点
panel-catalog-spacer = 间隔
panel-title-art-view = 专辑轮播
panel-title-artist-grid = 艺人网格
panel-title-genre-grid = 流派网格
panel-title-biography = 艺人简介
panel-title-cover-art = 封面图片
panel-title-drag-anchor = 拖动锚点
panel-title-drawer = 抽屉
panel-title-eq-widget = 均衡器小组件
panel-title-filter = 筛选
panel-title-folder-tree = 文件夹树
panel-title-group = 分组
panel-title-history = 历史
panel-title-lyrics = 歌词
panel-title-menu = 菜单
panel-title-metadata = 元数据
panel-title-output = 输出
panel-title-overlay = 叠加层
panel-title-playlists = 播放列表
panel-title-queue = 队列
panel-title-queue-widget = 队列小组件
panel-title-search = 搜索
panel-title-slide = 滑片
panel-title-spacer = 间隔
panel-title-stats-widget = 统计小组件
panel-title-vu-meter = VU 表
panel-title-window-controls = 窗口控制
panel-title-milkdrop = MilkDrop
panel-catalog-source-browser = 外部来源
    .description = 用于浏览外部来源的面板
panel-title-source-browser = 外部来源
panel-stop-keeping = 不再保留 { $title }
panel-stop-keeping-failed = 无法取消保留 { $title }

## particles-

particles-add-emitter = 添加发射器
particles-aim = 朝向
particles-aim-fixed = 固定
particles-aim-outward = 向外
particles-burst = 爆发
particles-color = 颜色
particles-cone = 锥角
particles-direction = 方向
particles-drag = 阻力
    .description = 粒子运动时减速的快慢
particles-drift = 漂移
particles-edit-emitters = 编辑发射器
particles-emitter-label = 发射器 { $index }
particles-emitter-target = 发射器目标
particles-emitters-empty = 还没有发射器。添加一个即可让粒子动起来
particles-glow = 光晕
particles-gravity = 重力
particles-gravity-strength = 重力强度
    .description = 重力沿所选方向拉动粒子的力度
particles-height = 高度
particles-hold-on-pause = 暂停时保持
    .description = 播放暂停时冻结场景
particles-length = 长度
    .description = 发射器线段相对面板的长度
particles-lifetime = 寿命
particles-position-x = 位置 X
particles-position-y = 位置 Y
particles-radius = 半径
particles-rate = 发射速率
particles-rotation = 旋转
particles-round-particles = 圆形粒子
particles-scale = 缩放
particles-section-emitters = 发射器
particles-section-medium = 介质
particles-section-particles = 粒子
particles-shape = 形状
particles-shape-box = 方框
particles-shape-line = 线
particles-shape-point = 点
particles-shape-ring = 圆环
particles-size = 大小
particles-speed = 速度
particles-trigger = 触发
particles-trigger-continuous = 连续
particles-turbulence = 湍流
particles-turbulence-drift = 湍流漂移
particles-turbulence-scale = 湍流尺度
particles-turbulence-strength = 湍流强度
particles-width = 宽度
particles-preset-fountain = 喷泉
particles-preset-snowfall = 降雪
particles-preset-embers = 余烬
particles-preset-starburst = 星爆
particles-preset-swarm = 蜂群

## pass-

pass-acoustic-body = 每首曲目都会被解码并由 { $model } 描述，以便找到相似曲目并一起随机播放。{ $lands }
pass-acoustic-lands-database = 描述保存在音乐库数据库中；不会改动文件。
pass-acoustic-lands-tags = 描述除保存在音乐库数据库中外，还会写入文件的标签。
pass-acoustic-title = 描述曲目的听感？
pass-analyze = 分析
pass-estimate-at = { $estimate }（{ $workers_phrase }）
pass-estimate-button = 估算
pass-estimating = 正在估算...
pass-measure = 测量
pass-no-estimate = 暂无估算
pass-replaygain-body = 每个文件都会被解码并测量，以便按母带的响度播放。若一张专辑的所有曲目都缺少增益，则按整张专辑测量。{ $lands }
pass-replaygain-lands-database = 增益保存在音乐库数据库中；不会改动文件。
pass-replaygain-lands-tags = 增益会写入文件的标签。
pass-replaygain-title = 测量 ReplayGain？
pass-tempo-body = 标签中没有速度的每首曲目都会被解码并测量节拍。速度保存在音乐库数据库中；不会改动文件。
pass-tempo-retry-body = 上次无法测出节拍的曲目将重新尝试。
pass-tempo-retry-title = 重试被拒绝的曲目？
pass-tempo-title = 分析速度？
pass-timing = 正在对几首曲目计时...
pass-timing-failed = 无法为此音乐库计时：{ $error }
pass-fill = 补全
pass-sortnames-body = 每位艺人都会在 MusicBrainz 上查找其排序用的拉丁字母写法。该服务每秒只允许一次请求，这决定了处理速度。结果存入音乐库数据库；绝不会改动文件。
pass-sortnames-scope-all = 同时查找已按拉丁字母排序的名称
pass-romanize = 罗马字化
pass-romanize-body = 为日文、中文和韩文名称添加拉丁字母读音，用于排序和搜索。读音保存在音乐库数据库中；不会改动文件。
pass-romanize-title = 将音乐库罗马字化？
pass-romanize-skips-kanji = { $total } 个值中有 { $kanji } 个是汉字，在安装日语词典之前将被跳过。可在“设置 > 音乐库”中获取。
pass-sortnames-title = 补全排序名？
pass-workers = 工作线程
    .description = 同时处理多少首曲目；越多完成越快，但电脑负载越重

## picker-

picker-no-matches = 无匹配项
    .description = 搜索隐藏了所有条目时显示

## playback-

playback-item-previous = 上一首
playback-item-seek-back = 快退
playback-item-play = 播放
playback-item-seek-forward = 快进
playback-item-next = 下一首
playback-item-stop = 停止
playback-item-volume = 音量
playback-item-loop = 循环
playback-item-shuffle = 随机播放
playback-item-continue = 继续播放
playback-item-crossfade = 淡入淡出
playback-item-random = 随机
playback-item-stop-after = 播完后停止
playback-item-ab-repeat = A-B 循环
playback-item-favourite = 收藏
playback-item-rating = 评分
playback-sleep-15 = 15 分钟后停止
playback-sleep-30 = 30 分钟后停止
playback-sleep-60 = 一小时后停止
playback-sleep-90 = 90 分钟后停止
playback-sleep-off = 无睡眠定时
playback-sleep-off-remaining = 取消睡眠定时（剩余 { $minutes } 分钟）
playback-sleep-tip = 睡眠定时器
playback-sleep-tip-remaining = 睡眠定时器，剩余 { $minutes } 分钟
playback-buttons = 按钮
playback-continue-down-list = 继续播放，按列表顺序
playback-continue-off = 继续播放已关闭
playback-continue-weighted = 继续播放，未播放优先
playback-crossfade-inside-albums = 专辑内
playback-crossfade-off = 淡入淡出已关闭
playback-crossfade-tip = 淡入淡出 { $length }
playback-highlight-circle = 圆形
playback-highlight-square = 方形
playback-hold-draw = { $tip }。长按选择抽取方式
playback-hold-length = { $tip }。长按选择时长
playback-ab-clear = 清除 A-B
playback-ab-set-a = 设置 A
playback-ab-set-b = 设置 B
playback-ab-tip-a = A 点在 { $a }。再按一次标记 B 点
playback-ab-tip-looping = 正在循环 { $a } 到 { $b }
playback-ab-tip-off = 标记要循环片段的起点
playback-hold-order = { $tip }。长按选择顺序
playback-loop-off = 循环已关闭
playback-loop-queue = 循环队列
playback-loop-track = 单曲循环
playback-menu-ab-repeat = A-B 循环按钮
playback-menu-continue = 继续播放按钮
playback-menu-crossfade = 淡入淡出按钮
playback-menu-favourite = 收藏按钮
playback-menu-random = 随机按钮
playback-menu-rating = 评分星级
playback-menu-stop = 停止按钮
playback-menu-stop-after = 播完后停止按钮
playback-menu-volume = 音量按钮
playback-pause = 暂停
playback-play-highlight = 播放按钮高亮
playback-random-tip-random = 随机播放一首曲目
playback-random-tip-similar = 播放一首与此相似的曲目
playback-seek-back-tip = 后退 10 秒
playback-seek-forward-tip = 前进 10 秒
playback-shuffle-off = 随机播放已关闭
playback-shuffle-on = 随机播放已开启，{ $order }顺序
playback-stop-after-armed = 播完本曲后停止，已设定
playback-stop-after-tip = 播完本曲后停止
playback-stop-tip = 停止并卸载曲目
playback-volume-tip-muted = 取消静音，{ $percent }%。右键单击显示滑块
playback-volume-tip-unmuted = 静音，{ $percent }%。右键单击显示滑块
playback-preset-minimal = 极简
playback-preset-practice = 练习
playback-preset-discovery = 发现

## player-

player-stream-refused = 已跳过一首曲目：{ $reason }

## playlist-

playlist-create-not-savable = 为播放列表命名后才能保存
playlist-create-placeholder = 播放列表名称
playlist-create-rename-title = 重命名播放列表
playlist-create-title = 新建播放列表
playlist-create-window-title = zyv - { $verb }

## playlists-

playlists-art-description = 展开标题中的封面图块
playlists-line-height-description = 一行标题；它绘制在区块已有的行内，因此缩小一行会空出空间，而不会让区块变大
playlists-meta-line = 信息行
playlists-meta-line-description = 其下方第二行显示的内容，方式相同
playlists-name-line = 名称行
playlists-name-line-description = 标题第一行从左到右显示的内容；间隔或分隔线把它分成左右两侧
playlists-columns = 标题旁显示哪些曲目列
playlists-delete = 删除播放列表
playlists-edit-query = 编辑查询...
playlists-empty = 还没有播放列表；添加曲目或使用“新建播放列表”
playlists-export-tooltip = 导出播放列表
playlists-headings = 标题
playlists-import-tooltip = 导入播放列表
playlists-import = 导入播放列表...
playlists-imported-fallback = 已导入
playlists-new = 新建播放列表...
playlists-new-smart = 新建智能播放列表...
playlists-refuse-drag-out = 智能播放列表中的曲目不能拖出
playlists-refuse-edit-query = 要更改智能播放列表的内容，请编辑其查询
playlists-refuse-smart-source = 智能播放列表的曲目来自其查询
playlists-remove = 从播放列表中移除 { $count } 首
playlists-rename = 重命名...
playlists-reverse-tooltip = 倒序
playlists-title = 播放列表
playlists-preset-albums = 专辑
playlists-preset-classic = 经典
playlists-preset-covers = 封面
playlists-preset-minimal = 极简

## plugin-

plugin-action-run = 运行
plugin-action-done = { $action } 已完成
plugin-action-failed = { $action } 失败
plugin-action-stopped = { $action } 已停止
plugin-action-show-in-folder = 在文件夹中显示
plugin-action-open-link = 打开链接
plugin-action-by-client = { $action }，由 MCP 客户端运行

## position-

position-bound-streaming = 流式播放时不可用

## preset-

preset-save = 保存
preset-save-name = 名称
preset-save-replaces = 这将替换此工作区中的预设 { $name }
preset-save-hint-after = 保存预设
preset-back-from = 之后可以在这里找到：
preset-back-add-panel = 添加面板
preset-back-then = 然后
preset-back-presets = 预设
preset-back-tail = ，在此工作区中。
preset-back-tail-global = ，在所有工作区中。
preset-group-builtin = 内置
preset-group-global = 全局
preset-group-workspace = 此工作区
preset-group-other = 来自 { $workspace }
preset-none-for-kind = 此面板还没有预设
preset-reset = 重置
preset-save-scope = 保存到
preset-scope-workspace = 此工作区
preset-scope-global = 全局
preset-save-replaces-global = 这将替换全局预设 { $name }

## query-

query-search = 搜索
query-search-box = 搜索框
    .description = 显示搜索框；查询仅在其显示时生效
query-source = 搜索来源
    .description = 跟随共享的搜索查询、用此面板自己的搜索框筛选，或显示另一个面板选中的内容
query-source-shared = 共享
query-source-own = 独立
query-source-selection = 选择
query-show-search-box = 显示搜索框
    .description = 显示面板自己的搜索框
query-own-query = 独立查询
query-shared-query = 共享查询

## queue-

queue-clear = 清空队列
queue-empty = 队列为空
queue-headings = 标题
    .description = 队列标题的样式
queue-play-now = 立即播放
    .description = 立即播放此条目
queue-remove = 从队列中移除 { $count } 首
queue-title = 队列
queue-preset-albums = 专辑
queue-preset-detailed = 详细
queue-widget-always-modal = 总是以对话框打开
    .description = 每次都在对话框中打开队列，而不是跳到已打开的队列面板
queue-widget-clear-queue = 清空队列
queue-widget-more = 还有 +{ $count }
queue-widget-open-on-click = 点击时打开队列
    .description = 点击小组件跳到已打开的队列面板；没有时在窗口中打开队列
queue-widget-section-click = 点击
queue-widget-title = 队列小组件
queue-widget-up-next = 接下来播放

## quick-

quick-play-comfortable-rows = 宽松行距
quick-play-cover = 封面
quick-play-duration = 时长
quick-play-search-placeholder = 搜索音乐库
quick-play-subtitle = 副标题
quick-play-syntax-absent = 完全没有值的行
    .example = -year
quick-play-syntax-exclude = 除匹配项外的所有内容
    .example = -genre:rock
quick-play-syntax-field = 指定一个字段，含空格的值用引号括起
    .example = artist:"Cobalt Fox"
quick-play-syntax-free = 匹配标题、艺人、专辑艺人、专辑或流派
    .example = cobalt fox
quick-play-syntax-numeric = 比较数值；plays:0 和 added:<90d 用法相同
    .example = rating:>=4
quick-play-syntax-title = 搜索语法
quick-play-syntax-year = 按数字前缀匹配，因此可覆盖整个年代
    .example = year:199
quick-play-tag-album = 专辑
quick-play-tag-artist = 艺人

## route-

route-header = 路由
route-signal = 信号
route-new-signal = 新建信号
route-shared-note = 此信号的所有路由共用
route-signal-gone = 此路由的信号已不存在；在上方选择另一个信号之前，旋钮保持其滑块值。
route-range-note = 仅用于此参数的范围
route-quiet = 安静
    .description = 静音时旋钮的读数，以其自身设置的比例表示
route-loud = 响亮
route-slot = 槽位
route-slot-quiet-description = 静音时槽位的读数
route-slot-loud-description = 信号满值时的读数；低于“安静”会让槽位反向变化
route-slot-signal-description = 此路由跟随的共享信号
route-slot-signal-gone = 此路由的信号已不存在；在选择另一个信号之前，槽位读数为零。
route-add = 添加路由
    .description = 将此槽位绑定到一个信号
route-unrouted = 未路由
route-pick-slot = 选择槽位
route-pick-signal = 选择信号
route-no-signal = 无信号
route-no-signals-yet = 还没有可跟随的信号。创建一个后它会显示在这里；在此之前槽位读数为零。
route-open-signals = 打开信号
route-create-signal = 新建信号

## search-

search-seed-caption = { $source }：{ $count }
search-window-title = zyv - 高级搜索
search-chips-below = 下方
search-chips-inline = 行内
search-filter-chips = 筛选信息块
search-placeholder = 搜索音乐库

## seek-

seek-item-elapsed = 已播放
seek-item-strip = 进度条
seek-item-ending = 结尾
seek-item-duration = 时长
seek-ending = 结尾
seek-ending-remaining = 剩余
seek-ending-total = 总计
seek-playhead = 播放头
seek-playhead-full = 完整
seek-playhead-line = 线条
seek-playhead-max-height = 播放头最大高度
seek-playhead-off = 关
seek-playhead-width = 播放头宽度
seek-rounding = 圆角
seek-scrobble-marker = Scrobble 标记
seek-bookmarks = 书签
seek-show-timings = 显示时间
seek-dash-length = 虚线长度
seek-lead-in = 缓冲预读
seek-lead-in-dashed = 虚线
seek-lead-in-faint = 淡色
seek-lead-in-hidden = 隐藏
seek-lead-in-sweep = 预读扫动
seek-section-live = 实时
seek-thickness = 粗细
seek-preset-hairline = 细线
seek-preset-stacked = 堆叠
seek-preset-pill = 胶囊
