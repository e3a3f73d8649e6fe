<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ACEStatisticsDialog</name>
    <message>
        <source>Aec 调试开关窗口</source>
        <translation>AEC debug switch window</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>调试开关</source>
        <translation>Debug switch</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>调试AEC用户须知:</source>
        <translation>Notes for AEC debugging:</translation>
    </message>
    <message>
        <source>1.本窗口作为音频调试使用;</source>
        <translation>1. This window is for audio debugging;</translation>
    </message>
    <message>
        <source>2.打开调试开关之后，将会在通话过程中生成调试文件（保存路径：%1）</source>
        <translation>2. With the debug switch on, debug files are written during calls (folder: %1)</translation>
    </message>
    <message>
        <source>3.本文件不会自动上传；如果用户有音频方面问题，可以打开调试开关进行通话，通话结束之后把调试文件发送给青禾科技的研发人员；</source>
        <translation>3. These files are not uploaded automatically; if you have audio problems, turn the debug switch on, make a call, and after the call send the debug files to the developers at Qinghe Technology;</translation>
    </message>
    <message>
        <source>4.APP关闭之后，调试开关自动关闭，无需用户再次打开调试窗口关闭调试。</source>
        <translation>4. The debug switch turns off when the app closes; there is no need to open this window again to turn it off.</translation>
    </message>
</context>
<context>
    <name>AIVideoSetting</name>
    <message>
        <source>该会议不支持虚拟背景</source>
        <translation>The meeting does not support virtual backgrounds.</translation>
    </message>
    <message>
        <source>添加失败，图片最小支持160*160</source>
        <translation>Failed to add, the minimum size of the image is 160 * 160</translation>
    </message>
    <message>
        <source>图片尺寸大于10M</source>
        <translation>Picture size greater than 10M</translation>
    </message>
    <message>
        <source>添加失败，文件可能已经损坏或编码格式暂不支持</source>
        <translation>Failed to add. The file may be damaged or the encoding format is not supported</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Delete picture</translation>
    </message>
    <message>
        <source>背景图片删除后需重新上传，确定删除此图片？</source>
        <translation>After deletion the picture must be uploaded again. Delete this picture?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>上传16:9比例图片效果最佳</source>
        <translation>Upload a picture with a ratio of 16:9, the effect will be better</translation>
    </message>
    <message>
        <source>使用虚拟形象时背景虚化不可用</source>
        <translation>Background blurring is not available when you use virtual images</translation>
    </message>
    <message>
        <source>使用虚拟形象时美颜效果不可用</source>
        <translation>Beauty effects are not available when you use virtual images</translation>
    </message>
    <message>
        <source>使用虚拟形象时滤镜效果不可用</source>
        <translation>Filter effects are not available when you use virtual images</translation>
    </message>
    <message>
        <source>虚拟背景</source>
        <translation>Virtual background</translation>
    </message>
    <message>
        <source>美颜</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>滤镜</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>虚拟形象</source>
        <translation>Virtual Image</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>我看自己</source>
        <translation>Local Display</translation>
    </message>
    <message>
        <source>他人看我</source>
        <translation>Far-end Display</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation>No camera detected, please check and try again.</translation>
    </message>
    <message>
        <source>摄像头已被其他应用占用，请先关闭其他应用的摄像头</source>
        <translation>The camera is already occupied by another application. Please disable the camera of other applications first.</translation>
    </message>
    <message>
        <source> 视频镜像</source>
        <translation> Video Mirroring</translation>
    </message>
</context>
<context>
    <name>AVDefaultGuideDialog</name>
    <message>
        <source>入会时关闭摄像头/麦克风</source>
        <translation>Turn off video / audio mute</translation>
    </message>
    <message>
        <source>您可以进入设置 &gt; 视频/音频，配置入会时默认关闭摄像头和麦克风</source>
        <translation>Go to Settings &gt; Video / Audio, and configure turn off video or audio mute when joining the conference.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>版本: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>检测升级</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>Service Agreement</translation>
    </message>
    <message>
        <source>和</source>
        <translation> and </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>企业名称</source>
        <translation>Enterprise name</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Copyright © 2024 Velmora. All rights reserved.</source>
        <translation>Copyright © 2024 Velmora. All rights reserved.</translation>
    </message>
    <message>
        <source>检测升级中</source>
        <translation>Checking for updates</translation>
    </message>
    <message>
        <source>下载中: </source>
        <translation>Downloading: </translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>检测升级</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>检查升级中</source>
        <translation>Checking for updates</translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>Service Agreement</translation>
    </message>
    <message>
        <source>和</source>
        <translation> and </translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>企业名称</source>
        <translation>Enterprise name</translation>
    </message>
    <message>
        <source>Copyright © 2024 Velmora. All rights reserved.</source>
        <translation>Copyright © 2024 Velmora. All rights reserved.</translation>
    </message>
    <message>
        <source>版本号: </source>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Annotation</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Annotation_ToolBar</name>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>铅笔</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>擦除</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AnswerFinishedWidget</name>
    <message>
        <source>答案提交成功</source>
        <translation>The answer has been submitted.</translation>
    </message>
    <message>
        <source>请等待主持人公布答题结果</source>
        <translation>Please wait for the quiz result.</translation>
    </message>
</context>
<context>
    <name>ApplyRequesetDetailDialog</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>申请发言</source>
        <translation>Requests to Speak</translation>
    </message>
    <message>
        <source>在会议控制页面中同意或拒绝发言申请</source>
        <translation>Allow or decline requests to speak on the meeting control page</translation>
    </message>
    <message>
        <source>打开会议控制页面</source>
        <translation>Open Meeting Control Page</translation>
    </message>
</context>
<context>
    <name>AudioModeDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>会议室已超出通话时长上限，转为语音模式，可联系管理员处理</source>
        <translation>The meeting room exceeded its call-duration limit and switched to audio only. Please contact your administrator.</translation>
    </message>
    <message>
        <source>退出语音模式</source>
        <translation>Audio Only Ended</translation>
    </message>
    <message>
        <source>语音模式限制已解除，你可以开启摄像头</source>
        <translation>The audio-only restriction was lifted; you can start your camera.</translation>
    </message>
</context>
<context>
    <name>AudioPageDialog</name>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>Microphone volume</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>扬声器音量</source>
        <translation>Speaker volume</translation>
    </message>
    <message>
        <source>共享时采集电脑声音</source>
        <translation>Share computer sound</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation>No camera detected. Please plug one in and try again.</translation>
    </message>
    <message>
        <source>未检测到可用扬声器，请插入后重试</source>
        <translation>No speaker detected. Please plug one in and try again.</translation>
    </message>
    <message>
        <source>未检测到可用麦克风，请插入后重试</source>
        <translation>No microphone detected. Please plug one in and try again.</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请加插入后重试</source>
        <translation>No camera detected. Please plug one in and try again.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>未检测到可用麦克风，请插入后重试</source>
        <translation>No microphone detected, please check and try again.</translation>
    </message>
    <message>
        <source>未检测到可用扬声器，请插入后重试</source>
        <translation>No speaker detected, please check and try again.</translation>
    </message>
    <message>
        <source>音频输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>如果您无法听到声音, 请切换扬声器</source>
        <translation>If you can&apos;t hear the sound, switch the speakers</translation>
    </message>
    <message>
        <source>音频输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>自动调整麦克风音量</source>
        <translation>Automatically adjust microphone volume</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>入会时麦克风静音</source>
        <translation>Audio mute when join meeting</translation>
    </message>
    <message>
        <source>检测到回音时自动静音</source>
        <translation>Mute when echo is detected</translation>
    </message>
    <message>
        <source>请求解除静音的权限</source>
        <translation>Permission to request unmute</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>已检测到语音输入，如果无法听到自己的声音，请检测扬声器</source>
        <translation>Voice input has been detected, if you can&apos;t hear your voice, please check the speaker</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>检测扬声器</source>
        <translation>Test Speaker</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Test Microphone</translation>
    </message>
    <message>
        <source>允许访问您的麦克风</source>
        <translation>Allow Microphone Access</translation>
    </message>
    <message>
        <source>当您在会议中开启麦克风时，需要开启麦克风权限；如果您未授权麦克风权限，您在会议中的发言将无法被其他参会人听见</source>
        <translation>Turning the microphone on in a meeting needs microphone access; without it, the other participants cannot hear you</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>主持人解除本地静音时，需要本人确认</source>
        <translation>When the host cancels the local mute, you need to confirm yourself</translation>
    </message>
</context>
<context>
    <name>BaseTitleBar</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CallRecordItem</name>
    <message>
        <source>进入</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>呼叫</source>
        <translation>Call</translation>
    </message>
</context>
<context>
    <name>CellState</name>
    <message>
        <source>正在接听手机电话</source>
        <translation>Answering a mobile phone call</translation>
    </message>
</context>
<context>
    <name>CloseMeetingAlert</name>
    <message>
        <source>退出会议</source>
        <translation>Leave Meeting</translation>
    </message>
    <message>
        <source>是否确认关闭窗口退出会议？</source>
        <translation>Close the window and leave the meeting?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation>Leave Meeting</translation>
    </message>
    <message>
        <source>离开会议前，您可以在会控中设置联席主持人继续主持会议</source>
        <translation>Before you leave, you can make a co-host in meeting control to continue hosting the meeting</translation>
    </message>
    <message>
        <source>结束全体会议</source>
        <translation>End Meeting for All</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join Meeting</translation>
    </message>
    <message>
        <source>您已经在会议中，是否离开当前会议，加入新会议</source>
        <translation>You are already in a meeting. Leave it and join the new meeting?</translation>
    </message>
</context>
<context>
    <name>CoChairDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>联席主持人</source>
        <translation>Co-host</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>主持人设置您为联席主持人</source>
        <translation>You are the co-host now</translation>
    </message>
</context>
<context>
    <name>CommonSettingsPage</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>管理员禁止修改</source>
        <translation>Administrator set to not allow username change</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>Emoji and special symbols are not supported</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>邮箱修改后需要打开验证邮件进行激活</source>
        <translation>After the mailbox is modified, you need to open the verification email for activation</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>设置服务器</source>
        <translation>Setup server</translation>
    </message>
    <message>
        <source>更改服务器地址后 , 点击&quot;修改&quot;按钮客户端会自动重启 , 再次登录后生效</source>
        <translation>Client will be restarted after modification.</translation>
    </message>
    <message>
        <source>服务器地址  : </source>
        <translation>Server Address:</translation>
    </message>
    <message>
        <source>  HTTP端口  :</source>
        <translation>  HTTP Port:</translation>
    </message>
    <message>
        <source>  HTTPS端口  :</source>
        <translation>  HTTPS Port:</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Language selection</translation>
    </message>
    <message>
        <source>路由线路选择</source>
        <translation>Route Route selection</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>设置代理</source>
        <translation>Setup Proxy</translation>
    </message>
    <message>
        <source>网络测试</source>
        <translation>Network Test</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>双显示器</source>
        <translation>Dual monitors</translation>
    </message>
    <message>
        <source>启用双显示器模式</source>
        <translation>Use dual monitors</translation>
    </message>
    <message>
        <source>通话</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>通话中免打扰</source>
        <translation>Show not disturbed in call</translation>
    </message>
    <message>
        <source>云会议断线重呼</source>
        <translation>Cloud Conference Recovery</translation>
    </message>
    <message>
        <source>主持会议免打扰</source>
        <translation>Do not disturb when hosting a meeting</translation>
    </message>
    <message>
        <source>入会提示音</source>
        <translation>Sound of enter meeting</translation>
    </message>
    <message>
        <source>始终显示会议操作栏</source>
        <translation>Always show meeting controls</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>Face Recognition</translation>
    </message>
    <message>
        <source>广播本地电子铭牌</source>
        <translation>Broadcast Electronic Nameplate</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>共享内容时采集电脑声音</source>
        <translation>Capture computer sound when sharing content</translation>
    </message>
    <message>
        <source>共享内容画面增强</source>
        <translation>Enhance the image quality of sharing content</translation>
    </message>
    <message>
        <source>共享内容独立弹窗模式</source>
        <translation>Display the shared content in a pop-up window</translation>
    </message>
    <message>
        <source>回显本地共享内容</source>
        <translation>Display the locally shared content</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>节能模式</source>
        <translation>Energy Saving Mode</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>自有线路</source>
        <translation>Private Lines</translation>
    </message>
    <message>
        <source>公共线路</source>
        <translation>Utility Lines</translation>
    </message>
    <message>
        <source>外网</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>内网</source>
        <translation>Intranet</translation>
    </message>
    <message>
        <source>邮箱（未设置）</source>
        <translation>Email unvalidated</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>邮箱（已验证）</source>
        <translation>Email validated</translation>
    </message>
    <message>
        <source>邮箱（未验证）</source>
        <translation>Email not validated</translation>
    </message>
    <message>
        <source>验证</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>邮箱格式有误</source>
        <translation>Email format error</translation>
    </message>
    <message>
        <source>邮箱已存在，请重新输入</source>
        <translation>Email already exists</translation>
    </message>
    <message>
        <source>无法使用该名称，请重新输入</source>
        <translation>Invalid name, please enter again. </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>验证邮箱</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>邮箱已修改成功，验证邮件已发送至您的邮箱，请查收。点击邮件中的“激活”按钮，完成邮箱验证。</source>
        <translation>The email address was changed and a verification email has been sent to it. Click the &quot;Activate&quot; button in the email to complete the verification.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>您确定要退出登录吗？</source>
        <translation>Are you sure you want to logout？</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation>Invalid server address, host address or IP is needed</translation>
    </message>
    <message>
        <source>端口号输入错误</source>
        <translation>Port number incorrect </translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>在两个显示器上分别显示参会者的视频和屏幕共享内容</source>
        <translation>Show participant&apos;s video and screen sharing content on separate screens</translation>
    </message>
    <message>
        <source>会议中共享内容以独立窗口弹出</source>
        <translation>During meetings, the shared content is displayed in an independent pop-up window</translation>
    </message>
    <message>
        <source>当前设备性能不足时，优先保障音视频不卡顿</source>
        <translation>When the device performance is insufficient, prioritize ensuring the smooth of audio and video.</translation>
    </message>
</context>
<context>
    <name>CompereWindow</name>
    <message>
        <source>参会者</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>The file could not be saved</translation>
    </message>
</context>
<context>
    <name>ConfJoinLinkDialog</name>
    <message>
        <source>入会链接邀请</source>
        <translation>Link invitation</translation>
    </message>
    <message>
        <source>将链接发送给参会者，点击链接即可加入会议！</source>
        <translation>Send the link to attendees and click on it to join the meeting!</translation>
    </message>
    <message>
        <source>复制入会链接</source>
        <translation>Copy the join link</translation>
    </message>
</context>
<context>
    <name>ConfJoinTextDialog</name>
    <message>
        <source>邀请文本</source>
        <translation>Invitation text</translation>
    </message>
    <message>
        <source>客户端入会链接：</source>
        <translation>Client inbound links:</translation>
    </message>
    <message>
        <source>硬件终端入会：</source>
        <translation>Using hardware terminal to join the meeting</translation>
    </message>
    <message>
        <source>拨打云会议室号：</source>
        <translation>Call cloud conference number:</translation>
    </message>
    <message>
        <source>入会密码：</source>
        <translation>Call Password:</translation>
    </message>
    <message>
        <source>电话语音入会：</source>
        <translation>Join meeting by phone:</translation>
    </message>
    <message>
        <source>点击链接拨号：</source>
        <translation>Click the link to dial:</translation>
    </message>
    <message>
        <source>或拔打：</source>
        <translation>Or call:</translation>
    </message>
    <message>
        <source>按语音提示输入：</source>
        <translation>Follow voice instructions:</translation>
    </message>
    <message>
        <source>复制邀请文本</source>
        <translation>Copy Text</translation>
    </message>
    <message>
        <source>邀请您参加视频会议</source>
        <translation>is inviting you to a video meeting</translation>
    </message>
    <message>
        <source>点击拨打号码：</source>
        <translation>Click the link to call the number: </translation>
    </message>
    <message>
        <source>或拨打：</source>
        <translation>Or call:</translation>
    </message>
</context>
<context>
    <name>ConfJoinWechatDialog</name>
    <message>
        <source>微信邀请</source>
        <translation>Invite via WeChat</translation>
    </message>
</context>
<context>
    <name>ConferenceSettingsPage</name>
    <message>
        <source>开启等候室之后，参会者加入会议时先进入等候室等待，需要主持人批准之后正式入会</source>
        <translation>After enable the waiting room, the participants will enter the waiting room when they join the meeting, and formally join the meeting after the host approves</translation>
    </message>
    <message>
        <source>系统配置了会议审批功能，默认情况下云会议室必须预约且经过审批才能使用。</source>
        <translation>The meeting room need to be scheduled and approved before it can be used.</translation>
    </message>
    <message>
        <source>会议室最大允许50个成员同时发送内容</source>
        <translation>Maximum 50 members are allowed to send content at the same time</translation>
    </message>
    <message>
        <source>仅主持人可查看和分享会议号、密码、链接等会议信息</source>
        <translation>Only the host can view and share meeting information, such as the meeting ID, password, and link.</translation>
    </message>
    <message>
        <source>立即升级</source>
        <translation>upgrade immediately</translation>
    </message>
    <message>
        <source>仅支持6位数字的密码</source>
        <translation>Only supports 6-digit password</translation>
    </message>
    <message>
        <source>6位数字（为保证会议安全，请设置入会密码）</source>
        <translation>6 digits (Please set a meeting password to enhance security)</translation>
    </message>
    <message>
        <source>6位数字（必填）</source>
        <translation>6 digits (Required)</translation>
    </message>
    <message>
        <source>通话字幕</source>
        <translation>Enable subtitles</translation>
    </message>
    <message>
        <source>开启等候室</source>
        <translation>Enable waiting room</translation>
    </message>
    <message>
        <source>允许在主持人入会前加入</source>
        <translation>Attendees can join before the host</translation>
    </message>
    <message>
        <source>参会者入会时必须开启摄像头</source>
        <translation>Participants must turn on the camera when joining the meeting</translation>
    </message>
    <message>
        <source>仅主持人可发起会议邀请</source>
        <translation>Only the host can invite</translation>
    </message>
    <message>
        <source>显示参会者入会和退会动态</source>
        <translation>Show participants joining or leaving</translation>
    </message>
    <message>
        <source>显示会议号</source>
        <translation>Show meeting number</translation>
    </message>
    <message>
        <source>仅允许预约呼叫</source>
        <translation>Only allow appointment calls</translation>
    </message>
    <message>
        <source>超高清录制（1080P）</source>
        <translation>Ultra HD recording (1080P)</translation>
    </message>
    <message>
        <source>只录制主会场或发言者画面</source>
        <translation>Record only the main venue or the speaker</translation>
    </message>
    <message>
        <source>录制视频中叠加终端名称</source>
        <translation>Show device names in the recording</translation>
    </message>
    <message>
        <source>允许多路录制</source>
        <translation>Allow several recordings</translation>
    </message>
    <message>
        <source>所有入会终端声音单独录制</source>
        <translation>Record the sound of every device separately</translation>
    </message>
    <message>
        <source>所有入会终端单独录制</source>
        <translation>Record every device separately</translation>
    </message>
    <message>
        <source>强制录制</source>
        <translation>Mandatory recording</translation>
    </message>
    <message>
        <source>自动生成会议纪要</source>
        <translation>Automatically generate meeting minutes</translation>
    </message>
    <message>
        <source>同声传译</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>开启明水印</source>
        <translation>Visible watermark</translation>
    </message>
    <message>
        <source>会议中的画面嵌入隐形水印</source>
        <translation>Invisible watermark in the meeting picture</translation>
    </message>
    <message>
        <source>会议允许多路内容共享</source>
        <translation>Allow more than one participant to send content</translation>
    </message>
    <message>
        <source>需要管理员广播才能收看内容共享</source>
        <translation>Administrator broadcast is required to watch content</translation>
    </message>
    <message>
        <source>媒体加密</source>
        <translation>Media Encrypt</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>会议号</source>
        <translation>Meeting number</translation>
    </message>
    <message>
        <source>容量</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>入会密码</source>
        <translation>Admission password</translation>
    </message>
    <message>
        <source>主持密码</source>
        <translation>Host password</translation>
    </message>
    <message>
        <source>入会静音模式</source>
        <translation>Silent Mode for Joining a Conference</translation>
    </message>
    <message>
        <source>允许呼入</source>
        <translation>Allow incoming calls</translation>
    </message>
    <message>
        <source>通话</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation>Recording settings</translation>
    </message>
    <message>
        <source>安全设置</source>
        <translation>Security Settings</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>会议水印设置</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>内容共享</source>
        <translation>Content sharing</translation>
    </message>
    <message>
        <source>智能静音（第6位以后的与会者自动静音）</source>
        <translation>Intelligent mute (the participants after the 6th are automatically muted)</translation>
    </message>
    <message>
        <source>全部静音（所有参会者入会后自动静音）</source>
        <translation>Mute all (all participants are automatically muted after joining the conference)</translation>
    </message>
    <message>
        <source>不静音</source>
        <translation>Not mute</translation>
    </message>
    <message>
        <source>通讯录用户</source>
        <translation>Address book user</translation>
    </message>
    <message>
        <source>所有非匿名用户</source>
        <translation>All non-anonymous users</translation>
    </message>
    <message>
        <source>所有用户</source>
        <translation>All users</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;单位所有用户共享方&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Shared by all users of the organisation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>主持密码不能为空</source>
        <translation>Host password cannot be empty</translation>
    </message>
    <message>
        <source>仅支持6位数字密码</source>
        <translation>Only supports 6-digit password</translation>
    </message>
</context>
<context>
    <name>ContentToolMenu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ContentToolWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>您正在观看的共享</source>
        <translation>Watching a share</translation>
    </message>
    <message>
        <source>共享缩放</source>
        <translation>Screen Zoom</translation>
    </message>
    <message>
        <source>您正在观看</source>
        <translation>You are watching </translation>
    </message>
    <message>
        <source>的共享</source>
        <translation> is sharing contents</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>ContentZoomMenu</name>
    <message>
        <source>标注</source>
        <translation>Annotate</translation>
    </message>
    <message>
        <source>共享缩放</source>
        <translation>Share zoom</translation>
    </message>
    <message>
        <source>100%适应窗口</source>
        <translation>100% fit window</translation>
    </message>
    <message>
        <source>适应宽度/高度</source>
        <translation>Fit width/height</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>您当前版本过低，请安装新版本</source>
        <translation>Current version is too low, please install a newer version.</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>Update check failed</translation>
    </message>
    <message>
        <source>已经是最新版本</source>
        <translation>It is already the latest version</translation>
    </message>
    <message>
        <source>升级安装失败</source>
        <translation>Upgrade installation failed</translation>
    </message>
    <message>
        <source>安装包已下载至：%1</source>
        <translation>The package has been downloaded to: %1</translation>
    </message>
</context>
<context>
    <name>DialogFactory</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>Go to Settings</translation>
    </message>
    <message>
        <source>检测到当前环境存在回声</source>
        <translation>Echo detected</translation>
    </message>
    <message>
        <source>可能您离终端太近，麦克风和扬声器已自动关闭，请调整音量键或点击按钮开启声音。</source>
        <translation>You may be too close to a meeting terminal. The microphone and speaker were turned off; adjust the volume or turn the sound back on.</translation>
    </message>
    <message>
        <source>开启声音</source>
        <translation>Turn On Sound</translation>
    </message>
    <message>
        <source>入会提醒</source>
        <translation>Joining</translation>
    </message>
    <message>
        <source>主持人已禁止关闭摄像头入会，请开启摄像头</source>
        <translation>The host does not allow joining with the camera off. Please turn on your camera</translation>
    </message>
    <message>
        <source>开启摄像头</source>
        <translation>Turn On Camera</translation>
    </message>
    <message>
        <source>会议室已设置&quot;需要主持人广播才能收看内容共享&quot;，请打开会控进行设置</source>
        <translation>The meeting room is set to &quot;Content is shown only when the host broadcasts it&quot;. Open meeting control to change it</translation>
    </message>
    <message>
        <source>去设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>会议室已设置&quot;需要主持人广播才能收看内容共享&quot;，请等待主持人指定内容共享</source>
        <translation>The meeting room is set to &quot;Content is shown only when the host broadcasts it&quot;. Please wait for the host</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got It</translation>
    </message>
    <message>
        <source>主持人请求开启您的摄像头，是否马上开启?</source>
        <translation>The host asks you to turn on your camera. Turn it on now?</translation>
    </message>
    <message>
        <source>保持关闭</source>
        <translation>Keep Off</translation>
    </message>
    <message>
        <source>同意开启</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>会议未开始</source>
        <translation>Meeting not started</translation>
    </message>
    <message>
        <source>主持人有另一场会议正在进行，请等待主持人开始会议后加入</source>
        <translation>The host has another meeting in progress. Please join after the host starts this meeting</translation>
    </message>
    <message>
        <source>会议号：</source>
        <translation>Meeting ID: </translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Topic: </translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>允许访问您的摄像头</source>
        <translation>Allow access to your camera</translation>
    </message>
    <message>
        <source>当您入会前预览本地画面，在会议中开启摄像头，使用虚拟背景、美颜时，需要开启视频权限；如果您未授权视频权限，则无法使用上述功能</source>
        <translation>Previewing yourself, turning on the camera, virtual backgrounds and beauty need camera access; without it these features are unavailable</translation>
    </message>
    <message>
        <source>允许访问您的麦克风</source>
        <translation>Allow access to your microphone</translation>
    </message>
    <message>
        <source>当您在会议中开启麦克风时，需要开启麦克风权限；如果您未授权麦克风权限，您在会议中的发言将无法被其他参会人听见</source>
        <translation>Turning on the microphone needs microphone access; without it the other participants cannot hear you</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>DtmfDialog</name>
    <message>
        <source>键盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DualWindow</name>
    <message>
        <source>的共享</source>
        <translation> is sharing contents</translation>
    </message>
</context>
<context>
    <name>EditUserHeadWidget</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>仅支持jpg/jpeg/png格式的图片</source>
        <translation>Only jpg/jpeg/png pictures are supported</translation>
    </message>
    <message>
        <source>重新上传</source>
        <translation>Re-upload</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.bmp *.jpg *.jpeg)</source>
        <translation>Images (*.png *.xpm *.bmp *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>ErrorCodeHelper</name>
    <message>
        <source>无效的号码，请重新输入</source>
        <translation type="unfinished">Invalid number, please enter again</translation>
    </message>
    <message>
        <source>手机号尚未注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名或密码不正确</source>
        <translation type="unfinished">Incorrect username or password</translation>
    </message>
    <message>
        <source>手机号码格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机号已注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证码不正确，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>申请验证码过于频繁，请稍后再申请</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法使用该用户名，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您的操作过于频繁，请24小时后再试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您登录失败过于频繁，请30分钟后再试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注册不成功，不支持使用该号段或用户名包含敏感信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录失败，请使用指定的客户端登录！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您的操作过于频繁，请30分钟后再试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码输入错误次数过多，请30分钟后再试</source>
        <translation type="unfinished">Too many wrong passwords. Please try again in 1 minute {30分?}</translation>
    </message>
    <message>
        <source>账号已停用，如需恢复请联系管理员！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已在其他终端处理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法连接服务器，请稍后重试</source>
        <translation type="unfinished">Unable to connect to server, please try again later!</translation>
    </message>
    <message>
        <source>账号异常被限制登录，可拨打售后电话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>协助处理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation>Your login authentication has expired. Please login again</translation>
    </message>
</context>
<context>
    <name>FaceOptionsDialog</name>
    <message>
        <source>人脸识别</source>
        <translation>Face Recognition</translation>
    </message>
    <message>
        <source>广播本地电子铭牌</source>
        <translation>Broadcast Electronic Nameplate</translation>
    </message>
    <message>
        <source>显示远端人脸信息</source>
        <translation>Display face information</translation>
    </message>
    <message>
        <source>铭牌模式</source>
        <translation>Nameplate mode</translation>
    </message>
    <message>
        <source>扫描框模式</source>
        <translation>Scan box mode</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>请输入您的宝贵意见和建议</source>
        <translation>Please enter your valuable comments and suggestions</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>青禾微信服务号</source>
        <translation>Qinghe WeChat service account</translation>
    </message>
    <message>
        <source>电话客服：</source>
        <translation>Customer hotline:</translation>
    </message>
    <message>
        <source>日志上传中</source>
        <translation>upload log</translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>视频客服：</source>
        <translation>Video service:</translation>
    </message>
    <message>
        <source>(青禾号)</source>
        <translation>(Qinghe number)</translation>
    </message>
    <message>
        <source>官网网站：</source>
        <translation>Web site:</translation>
    </message>
    <message>
        <source>视频客服</source>
        <translation>Video service</translation>
    </message>
    <message>
        <source>呼叫视频客服</source>
        <translation>Call video service </translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>FirstVideoDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>体验第一次视频通话</source>
        <translation>Try your first video call</translation>
    </message>
    <message>
        <source>的用户呼叫了青禾云会体验中心</source>
        <translation>of users have called the 青禾云会 experience centre</translation>
    </message>
    <message>
        <source>立即体验</source>
        <translation>Try it now</translation>
    </message>
</context>
<context>
    <name>GroupHandler</name>
    <message>
        <source>分组讨论</source>
        <translation>Breakout</translation>
    </message>
    <message>
        <source>进入分组</source>
        <translation>Joining breakout room</translation>
    </message>
    <message>
        <source>您已加入“%1”，且拥有&lt;font color=&quot;%2&quot;&gt;分组管理员&lt;/font&gt;的权限</source>
        <translation>You have entered breakout room “%1” as &lt;font color=&quot;%2&quot;&gt;room admin&lt;/font&gt;</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>您已加入“%1”</source>
        <translation>You have entered breakout room “%1”</translation>
    </message>
    <message>
        <source>知道了（%1s）</source>
        <translation>Ignore(%1s)</translation>
    </message>
    <message>
        <source>返回主会议</source>
        <translation>Back to the main meeting</translation>
    </message>
    <message>
        <source>分组讨论结束，您已返回主会议</source>
        <translation>All breakout rooms are closed</translation>
    </message>
    <message>
        <source>授予分组管理员</source>
        <translation>Assign Room Admin</translation>
    </message>
    <message>
        <source>您已被主持人授予“%1”分组管理员的权限</source>
        <translation>The host made you the admin of breakout room “%1”</translation>
    </message>
    <message>
        <source>取消分组管理员</source>
        <translation>Remove Room Admin</translation>
    </message>
    <message>
        <source>您已被主持人取消“%1”分组管理员的权限</source>
        <translation>The host removed you as the admin of breakout room “%1”</translation>
    </message>
    <message>
        <source>结束分组讨论</source>
        <translation>Back to main meeting</translation>
    </message>
    <message>
        <source>确定结束分组讨论返回主会议？</source>
        <translation>End the breakout rooms and return to the main meeting?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>小组返回主会议</source>
        <translation>Back to main meeting</translation>
    </message>
    <message>
        <source>本人离开会议</source>
        <translation>Hang Up</translation>
    </message>
</context>
<context>
    <name>H5LoadWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HandupDialog</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>主持人已将您静音，请切换到大窗口举手发言</source>
        <translation>The host has muted you. Switch to the meeting window to raise your hand</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HistorySubtitleWidget</name>
    <message>
        <source>实时转写</source>
        <translation>Transcribe</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Save location</translation>
    </message>
    <message>
        <source>已导出，请在指定目录中查看文件</source>
        <translation>Export succeeded. Please view the file in the specified directory.</translation>
    </message>
</context>
<context>
    <name>HomeWidget</name>
    <message>
        <source>公告</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>链接已复制到剪贴板中</source>
        <translation>The link has been copied to the clipboard</translation>
    </message>
    <message>
        <source>邀请信息已复制到剪贴板中</source>
        <translation>The invitation has been copied to the clipboard</translation>
    </message>
    <message>
        <source>发现新版本，立即更新！</source>
        <translation>A new version is available. Update now!</translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络设置</source>
        <translation>Cannot connect to the server. Please check the network settings</translation>
    </message>
    <message>
        <source>密码即将到期</source>
        <translation>Password about to expire</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，您的密码即将到期，请您尽快修改密码</source>
        <translation>The administrator has raised the password security. Your password is about to expire; please change it soon</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Don&apos;t remind me again</translation>
    </message>
    <message>
        <source>重新登录</source>
        <translation>Sign in again</translation>
    </message>
    <message>
        <source>企业管理员重置您的密码，请重新登录</source>
        <translation>Your enterprise administrator has reset your password. Please sign in again</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，重置密码后，才能登录</source>
        <translation>The administrator has raised the password security. Reset your password before signing in</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>消息中心</source>
        <translation>Message center</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>录制文件即将到期提醒</source>
        <translation>Recordings about to expire</translation>
    </message>
    <message>
        <source>等</source>
        <translation> and </translation>
    </message>
    <message>
        <source>个文件将于</source>
        <translation> file(s) will expire in </translation>
    </message>
    <message>
        <source>天后到期，到期后文件将被删除，若需保留文件请前往下载</source>
        <translation> day(s) and will then be deleted. Download them to keep them</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>本周不再提醒</source>
        <translation>Don&apos;t remind me this week</translation>
    </message>
    <message>
        <source>您已被主持人移出会议</source>
        <translation>You were removed from the meeting by the host</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>图片格式不正确，请重新选择</source>
        <translation>The picture format is not supported. Please choose another</translation>
    </message>
    <message>
        <source>连接号码无效，请核对后重新输入</source>
        <translation>The number is not valid. Please check it and try again</translation>
    </message>
    <message>
        <source>正在打包上传日志...</source>
        <translation>Packing and uploading the logs...</translation>
    </message>
    <message>
        <source>上传日志成功</source>
        <translation>Logs uploaded</translation>
    </message>
    <message>
        <source>上传日志失败</source>
        <translation>Uploading the logs failed</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>通讯录</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join meeting</translation>
    </message>
    <message>
        <source>共享屏幕</source>
        <translation>Share screen</translation>
    </message>
    <message>
        <source>发起会议</source>
        <translation>Start meeting</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>Host meeting</translation>
    </message>
    <message>
        <source>我的直播</source>
        <translation>My live</translation>
    </message>
    <message>
        <source>我的会议</source>
        <translation>My meetings</translation>
    </message>
    <message>
        <source>我的培训</source>
        <translation>My training</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>General</translation>
    </message>
    <message>
        <source>云会议室</source>
        <translation>Cloud meeting room</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>虚拟背景与美颜</source>
        <translation>Virtual background and beauty</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>HostMeetingPage</name>
    <message>
        <source>主持会议</source>
        <translation>Host meeting</translation>
    </message>
    <message>
        <source>输入云会议室号</source>
        <translation>Enter cloud meeting room number</translation>
    </message>
    <message>
        <source>我的云会议室</source>
        <translation>My cloud meeting room</translation>
    </message>
    <message>
        <source>云会议号输入有误，请核对后重新输入</source>
        <translation>Wrong meeting ID, please check your input and retry</translation>
    </message>
</context>
<context>
    <name>IMManager</name>
    <message>
        <source>撤回了一条消息</source>
        <translation>recalled a message</translation>
    </message>
    <message>
        <source>对你说：</source>
        <translation>talk to you:</translation>
    </message>
    <message>
        <source>对所有人说：</source>
        <translation>Talk to all:</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>[表情]</source>
        <translation>[Emoticon]</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>IMWebView</name>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Text file(*.txt);</source>
        <translation>Text file(*.txt);</translation>
    </message>
</context>
<context>
    <name>IMWindow</name>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>聊天</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>InoutReminderView</name>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source> 离开了会议</source>
        <translation> left the meeting</translation>
    </message>
    <message>
        <source> 加入了会议</source>
        <translation> joined the meeting</translation>
    </message>
</context>
<context>
    <name>InteractiveToolH5Window</name>
    <message>
        <source>投票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">Close</translation>
    </message>
</context>
<context>
    <name>InviteLink</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>邀请</source>
        <translation>Invitation</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>邀请链接</source>
        <translation>Invitation link</translation>
    </message>
    <message>
        <source>通讯录</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>客户端入会链接：</source>
        <translation>Client inbound links:</translation>
    </message>
    <message>
        <source>硬件终端入会：</source>
        <translation>Using hardware terminal to join the meeting</translation>
    </message>
    <message>
        <source>拨打终端会议号：</source>
        <translation>Call Terminal ID:</translation>
    </message>
    <message>
        <source>会议密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>电话语音入会：</source>
        <translation>Join meeting by phone:</translation>
    </message>
    <message>
        <source>点击拨打号码：</source>
        <translation>Click the link to call the number:</translation>
    </message>
    <message>
        <source>或拨打：</source>
        <translation>Or call:</translation>
    </message>
    <message>
        <source>按语音提示输入：</source>
        <translation>Follow voice instructions:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>邀请您参加视频会议</source>
        <translation>is inviting you to a video meeting</translation>
    </message>
    <message>
        <source>拨打云会议室号：</source>
        <translation>Call cloud meeting room ID:</translation>
    </message>
    <message>
        <source>入会密码：</source>
        <translation>Meeting password:</translation>
    </message>
    <message>
        <source>的云会议室</source>
        <translation>&apos;s cloud conference</translation>
    </message>
    <message>
        <source>入会链接已复制到剪贴板中</source>
        <translation>Join link copied to the clipboard</translation>
    </message>
    <message>
        <source>云会议室号已复制到剪贴板中</source>
        <translation>Cloud meeting room ID copied to the clipboard</translation>
    </message>
    <message>
        <source>邀请信息已复制到剪贴板中</source>
        <translation>Invitation copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>InvitedCallingDialog</name>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>接听</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>这是一个很长的昵称</source>
        <translation>A very long nickname</translation>
    </message>
    <message>
        <source>邀请您视频通话...</source>
        <translation>Invite you to a video call...</translation>
    </message>
    <message>
        <source>青禾云会</source>
        <translation>Qinghe Meeting</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>JoinMeetingPage</name>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation>Enter meeting ID or terminal ID</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off my video</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>Audio mute</translation>
    </message>
    <message>
        <source>入会</source>
        <translation>Join meeting</translation>
    </message>
    <message>
        <source>最近通话</source>
        <translation>Recent calls</translation>
    </message>
    <message>
        <source>设置默认入会方式</source>
        <translation>Set the default joining method</translation>
    </message>
    <message>
        <source>暂不设置</source>
        <translation>Not set temporarily</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>KickoutDialog</name>
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation>Your login authentication has expired. Please login again</translation>
    </message>
    <message>
        <source>网络异常，请稍后重试</source>
        <translation>Network exception, please try again later</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>下线通知</source>
        <translation>Logout notification</translation>
    </message>
    <message>
        <source>重新登录</source>
        <translation>Re-login</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密码很可能已经泄露，建议您修改密码。</source>
        <translation>Your account is logged in from another device, and you are forced to logout. If this is not your own operation, your password may have been leaked. It is suggested that you change your password.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>设置服务器</source>
        <translation>Setup server</translation>
    </message>
    <message>
        <source>设置代理</source>
        <translation>Setup Proxy</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>发送验证码</source>
        <translation>Send code</translation>
    </message>
    <message>
        <source>验证码错误</source>
        <translation>Wrong verification code</translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation>The mobile number is incorrect, please enter it again</translation>
    </message>
    <message>
        <source>秒后可重新发送</source>
        <translation>s until you can resend</translation>
    </message>
    <message>
        <source>验证码已发送</source>
        <translation>Verification code sent</translation>
    </message>
    <message>
        <source>邮箱号找回密码</source>
        <translation>Reset password by e-mail</translation>
    </message>
    <message>
        <source>手机号找回密码</source>
        <translation>Reset password by mobile number</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Enter the verification code</translation>
    </message>
    <message>
        <source>已向</source>
        <translation>Sent to </translation>
    </message>
    <message>
        <source>发送验证码信息</source>
        <translation> a verification code</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Enter mobile number</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，输入密码后，才能登录</source>
        <translation>The administrator raised the password security level; enter your password to sign in</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，输入手机验证，才能登录</source>
        <translation>The administrator raised the password security level; verify your mobile number to sign in</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>China</translation>
    </message>
    <message>
        <source>请输入您的手机号</source>
        <translation>Enter your mobile number</translation>
    </message>
    <message>
        <source>s后重新发送</source>
        <translation>s Resend</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>请输入您的名称</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>8-16 characters with digits, upper- and lower-case letters</translation>
    </message>
    <message>
        <source>请输入您的企业邮箱</source>
        <translation>Please enter your corporate email address</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>Emoji and special symbols are not supported</translation>
    </message>
    <message>
        <source>邮件格式错误</source>
        <translation>Invalid e-mail format</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Enter username</translation>
    </message>
    <message>
        <source>密码由8～16位数字、大小写字母组成</source>
        <translation>8-16 characters with digits, upper- and lower-case letters</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation>I have read and agree to</translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>和</source>
        <translation>and</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>请输入您的邮箱号</source>
        <translation>Enter your e-mail address</translation>
    </message>
    <message>
        <source>请输入邮箱</source>
        <translation>Please enter your email</translation>
    </message>
    <message>
        <source>邮箱格式错误</source>
        <translation>Email format error</translation>
    </message>
    <message>
        <source>手机号输入有误，请检查后重新输入</source>
        <translation>The mobile number is incorrect, please check it and enter it again</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母和字符组成</source>
        <translation>8-16 characters with digits, upper- and lower-case letters and symbols</translation>
    </message>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>8-16 characters with digits, upper- and lower-case letters</translation>
    </message>
    <message>
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation>8-16 characters with digits, upper- and lower-case letters and symbols</translation>
    </message>
    <message>
        <source>验证码不正确，请检查后重新输入</source>
        <translation>Wrong verification code, please enter again.</translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation>Invalid server address, host address or IP is needed</translation>
    </message>
    <message>
        <source>账号/邮箱</source>
        <translation>Account/E-mail</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Mobile number/E-mail</translation>
    </message>
    <message>
        <source>账号密码登录</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>手机验证码登录</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <source>域名</source>
        <translation>Domain name</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>忘记了？</source>
        <translation>Forgot?</translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation>By e-mail</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join Meeting</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>其他账号登录</source>
        <translation>Other accounts</translation>
    </message>
    <message>
        <source>输入终端号/云会议号</source>
        <translation>Enter the device or cloud meeting number</translation>
    </message>
    <message>
        <source>会议中显示的名字</source>
        <translation>Name shown in the meeting</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off camera when joining</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>Mute when joining</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>登录中.....</source>
        <translation>Signing in.....</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>双重验证</source>
        <translation>Dual Verification</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>输入验证码</source>
        <translation>Enter verification code</translation>
    </message>
    <message>
        <source>设置个人信息</source>
        <translation>Set personal information</translation>
    </message>
    <message>
        <source>externalId参数错误，请检查参数是否正确！</source>
        <translation>externalId parameter error, please check!</translation>
    </message>
</context>
<context>
    <name>ManagerSettingPage</name>
    <message>
        <source>请在网页上登录会议管理平台:</source>
        <translation>Please log in to the cloud meeting management platform on the webpage：</translation>
    </message>
    <message>
        <source>会议管理平台</source>
        <translation>Cloud meeting management platform</translation>
    </message>
    <message>
        <source>更方便的管理企业资源</source>
        <translation>More convenient management of enterprise resources</translation>
    </message>
    <message>
        <source>立即进入</source>
        <translation>Enter now</translation>
    </message>
</context>
<context>
    <name>MediaManualSettingPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>恢复默认配置</source>
        <translation>Restore Default Settings.</translation>
    </message>
    <message>
        <source>使用操作系统进行音频处理</source>
        <translation>Audio Processing via the Operating System</translation>
    </message>
    <message>
        <source>回声消除</source>
        <translation>Echo Cancellation</translation>
    </message>
    <message>
        <source>背景噪音抑制</source>
        <translation>Background Noise Suppression</translation>
    </message>
    <message>
        <source>增强您的声音</source>
        <translation>Enhance Your Voice</translation>
    </message>
    <message>
        <source>视频编码硬件加速</source>
        <translation>Encoding Hardware Acceleration</translation>
    </message>
    <message>
        <source>视频解码硬件加速</source>
        <translation>Decoding Hardware Acceleration</translation>
    </message>
    <message>
        <source>视频采集方法</source>
        <translation>Video Capture Method</translation>
    </message>
    <message>
        <source>视频渲染方法</source>
        <translation>Video Rendering Method</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Rebot</translation>
    </message>
    <message>
        <source>后配置生效</source>
        <translation>Take Effect</translation>
    </message>
    <message>
        <source>通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，出现音频问题时，请在</source>
        <translation>Usually no settings are needed: the system chooses the most suitable scheme for you. If you do not know the consequences, please do not change the settings. When audio problems occur, please </translation>
    </message>
    <message>
        <source>通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，出现视频问题时，请在</source>
        <translation>Usually no settings are needed: the system chooses the most suitable scheme for you. If you do not know the consequences, please do not change the settings. When video problems occur, please </translation>
    </message>
    <message>
        <source>专业人员的帮助下进行音频配置。如果您不小心进行了修改，您还可一键</source>
        <translation>configure the audio with the help of a professional. If you changed something by mistake, you can </translation>
    </message>
    <message>
        <source>专业人员的帮助下进行视频频配置。如果您不小心进行了修改，您还可一键</source>
        <translation>configure the video with the help of a professional. If you changed something by mistake, you can </translation>
    </message>
    <message>
        <source>确认要恢复默认配置吗?确定后客户端将重启</source>
        <translation>Are you sure you to restore the default settings? The client will restart after the confirmation.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>功能说明</source>
        <translation>Function Declaration</translation>
    </message>
    <message>
        <source>“增强您的人声”功能将采集您的声纹特征信息，通过声纹识别技术，突出您在会中的声音，减少旁边说话人的干扰。您的声纹特征信息仅用于本地音频降噪，仅在您的设备本地存储和处理，不会上传至服务器，我们不做任何备份或留存。若您不同意上述处理方式，您应避免使用该功能，这不影响您使用其他功能。</source>
        <translation>The &quot;Enhance your voice&quot; function collects your voiceprint features and, through voiceprint recognition, brings out your voice in meetings and reduces the interference of people speaking nearby. Your voiceprint features are used only for local audio noise reduction, are stored and processed only on your device, are never uploaded to a server, and are neither backed up nor kept by us. If you do not agree to this processing, you should not use the function; this does not affect your use of other functions.</translation>
    </message>
    <message>
        <source>不同意</source>
        <translation>Disagree</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>agree</translation>
    </message>
    <message>
        <source>重新解析声音</source>
        <translation>re-parse your voice</translation>
    </message>
    <message>
        <source>下次入会时将更新您的声音</source>
        <translation>Your voice will be updated next time you join a meeting</translation>
    </message>
    <message>
        <source>确定重新解析吗？确定后将删除已保存的声音，下次入会时将更新您的</source>
        <translation>Are you sure to re-parse? Once confirmed, the saved voice will be deleted, and your voice will be updated</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>the next time you join.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MeetingControlManager</name>
    <message>
        <source>签到成功</source>
        <translation>Signed in successfully</translation>
    </message>
    <message>
        <source>您已重复签到</source>
        <translation>Sign in repeat</translation>
    </message>
    <message>
        <source>系统发生未知错误</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>签到参数有误，请稍后重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无效的用户ID，请您重新登录青禾云会客户端进行签到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无效的企业ID，请您重新登录青禾云会客户端进行签到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无效的云会议号码，请稍后重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器内部错误，请稍后重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无效的签到，请稍后重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>签到已结束，请在主持人下次发起时再进行签到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>签到已删除，请稍后重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>联席主持人</source>
        <translation>Co-host</translation>
    </message>
    <message>
        <source>主持人设置您为联席主持人</source>
        <translation>You are the co-host now</translation>
    </message>
    <message>
        <source>主持人已收回了您的联席主持人权限</source>
        <translation>You have been revoked co-host permissions</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距签到结束还有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，请点击下方按钮，完成签到。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距投票结束还有%1，请点击下方按钮，完成投票</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距答题结束还有%1，请点击下方按钮，完成答题。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>距评价结束还有%1，请点击下方按钮，完成评价。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">Close</translation>
    </message>
    <message>
        <source>主持人结束了评价</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeetingMuteRequestDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>主持人希望您解除静音</source>
        <translation>The host would like you to unmute</translation>
    </message>
    <message>
        <source>保持静音</source>
        <translation>Stay Muted</translation>
    </message>
    <message>
        <source>解除静音</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>（%1s）</source>
        <translation> (%1s)</translation>
    </message>
</context>
<context>
    <name>MeetingNotifyWidget</name>
    <message>
        <source>回首页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>主屏已锁定</source>
        <translation>Main screen locked</translation>
    </message>
    <message>
        <source> 解锁 </source>
        <translation> Unlock </translation>
    </message>
    <message>
        <source>本地录制 00:00:00</source>
        <translation>Local recording 00:00:00</translation>
    </message>
    <message>
        <source>云端录制 </source>
        <translation>Cloud recording </translation>
    </message>
    <message>
        <source>主会场模式</source>
        <translation>Main venue mode</translation>
    </message>
    <message>
        <source>您已被主持人禁止收听</source>
        <translation>The host has stopped your audio</translation>
    </message>
    <message>
        <source>已连接成功</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>结束共享</source>
        <translation>Stop sharing</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Start sharing</translation>
    </message>
    <message>
        <source>暂停中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>录制中</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Local recording</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
</context>
<context>
    <name>MeetingSettings</name>
    <message>
        <source>人脸识别</source>
        <translation>Face Recognition</translation>
    </message>
    <message>
        <source>申请发言</source>
        <translation>Apply Speaking</translation>
    </message>
    <message>
        <source>虚拟背景和美颜</source>
        <translation>Beauty Filter</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>遥控摄像头</source>
        <translation>Control Camera</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>同声传译</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>取消申请发言</source>
        <translation>Cancel Apply</translation>
    </message>
    <message>
        <source>退出遥控模式</source>
        <translation>Exit Control Mode</translation>
    </message>
    <message>
        <source>当前没有可以控制的摄像头</source>
        <translation>No remote camera currently</translation>
    </message>
</context>
<context>
    <name>MeetingStateWidget</name>
    <message>
        <source>正在呼叫...</source>
        <translation>Calling...</translation>
    </message>
    <message>
        <source>挂断</source>
        <translation>Hang Up</translation>
    </message>
    <message>
        <source>邀请您视频通话...</source>
        <translation>invites you to a video call...</translation>
    </message>
    <message>
        <source>接听</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>请输入会议密码</source>
        <translation>Enter the meeting password</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>密码输入有误, 请重新输入</source>
        <translation>Wrong password, please try again</translation>
    </message>
    <message>
        <source>请稍等，主持人稍后邀请您入会</source>
        <translation>Please wait, the host will let you in soon</translation>
    </message>
    <message>
        <source>会议主题</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>会议时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation>Leave Meeting</translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation>Wrong password, please try again</translation>
    </message>
    <message>
        <source>密码输入错误次数过多，请1分钟后再试</source>
        <translation>Too many wrong passwords. Please try again in 1 minute</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>聊天</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>MeetingWindow</name>
    <message>
        <source>当前没有共享内容，无法标注</source>
        <translation>There is no shared content to annotate.</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>检测到系统已静音,您可能无法听到其他人的声音，建议调整音量</source>
        <translation>The system is muted, so you may not hear the others. Please adjust the volume</translation>
    </message>
    <message>
        <source>系统cpu占用过高，请检查其他应用使用情况</source>
        <translation>The CPU load is high. Please check your other applications</translation>
    </message>
    <message>
        <source>共享过程中不能最小化窗口</source>
        <translation>The window cannot be minimized while sharing</translation>
    </message>
    <message>
        <source>回声数据已收集 将在通话结束后自动上传</source>
        <translation>Echo data collected; it is uploaded when the call ends</translation>
    </message>
    <message>
        <source>网络质量不佳</source>
        <translation>Poor network</translation>
    </message>
    <message>
        <source>网络连接正常</source>
        <translation>Network connected</translation>
    </message>
    <message>
        <source>青禾云会</source>
        <translation>Qinghe Meeting</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation>No camera found. Please connect one and try again</translation>
    </message>
    <message>
        <source>未检测到可用麦克风，请插入后重试</source>
        <translation>No microphone found. Please connect one and try again</translation>
    </message>
    <message>
        <source>号码不正确</source>
        <translation>Incorrect number</translation>
    </message>
    <message>
        <source>本地网络不佳</source>
        <translation>Your network is poor</translation>
    </message>
    <message>
        <source>网络状况不佳</source>
        <translation>The network is poor</translation>
    </message>
    <message>
        <source>呼叫失败（%1）</source>
        <translation>Call failed (%1)</translation>
    </message>
    <message>
        <source>是否关闭</source>
        <translation>Close?</translation>
    </message>
    <message>
        <source>如需保存文档，请在实时转写页面选择导出。</source>
        <translation>To keep the document, export it on the live transcription page.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation>Don&apos;t ask again</translation>
    </message>
    <message>
        <source>主持人已经关闭聊天权限</source>
        <translation>The host has turned chat off</translation>
    </message>
    <message>
        <source>退出直播</source>
        <translation>Leave live</translation>
    </message>
    <message>
        <source>结束直播</source>
        <translation>End live</translation>
    </message>
    <message>
        <source>录制完成，录制视频已保存到云会议室管理员的文件夹中</source>
        <translation>Recording finished; the video is saved in the cloud meeting room administrator&apos;s folder</translation>
    </message>
    <message>
        <source>录制参数错误</source>
        <translation>Wrong recording parameters</translation>
    </message>
    <message>
        <source>没有录制权限</source>
        <translation>No permission to record</translation>
    </message>
    <message>
        <source>云会议室不属于任何企业，无法录制</source>
        <translation>The cloud meeting room belongs to no enterprise and cannot record</translation>
    </message>
    <message>
        <source>录制的存储空间已满，您无法开始录制</source>
        <translation>The recording storage is full; you cannot start recording</translation>
    </message>
    <message>
        <source>云会议室存储空间已满，不能再发起录制</source>
        <translation>The cloud meeting room storage is full; no more recordings can start</translation>
    </message>
    <message>
        <source>所属部门的云会议室存储空间已满，不能再发起录制</source>
        <translation>The department&apos;s cloud meeting room storage is full; no more recordings can start</translation>
    </message>
    <message>
        <source>所属企业的云会议室存储空间已满，不能再发起录制</source>
        <translation>The enterprise&apos;s cloud meeting room storage is full; no more recordings can start</translation>
    </message>
    <message>
        <source>未知原因，无法发起录制</source>
        <translation>Recording cannot start for an unknown reason</translation>
    </message>
    <message>
        <source>云会议室不属于任何单位，无法录制</source>
        <translation>The cloud meeting room belongs to no organisation and cannot record</translation>
    </message>
    <message>
        <source>录制的存储空间已满，录制服务暂时不可用</source>
        <translation>The recording storage is full; recording is unavailable for now</translation>
    </message>
    <message>
        <source>本地录制视频已保存指定文件夹</source>
        <translation>The local recording is saved in the chosen folder</translation>
    </message>
    <message>
        <source>当前网络已断开，请稍后重试</source>
        <translation>The network is disconnected. Please try again later</translation>
    </message>
    <message>
        <source>当前屏幕</source>
        <translation>Current screen</translation>
    </message>
    <message>
        <source>共享屏幕%1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>当前网络状况差，共享屏幕质量不佳</source>
        <translation>The network is poor; the shared screen may look poor</translation>
    </message>
    <message>
        <source>共享内容路数已达上限，无法发起更多的共享。请等待其他参会者停止共享后再重试</source>
        <translation>The number of shares has reached its limit. Please wait until another participant stops sharing and try again</translation>
    </message>
    <message>
        <source>等待主持人指定内容共享</source>
        <translation>Waiting for the host to choose the shared content</translation>
    </message>
    <message>
        <source>你</source>
        <translation>You</translation>
    </message>
    <message>
        <source>的共享正在被远端查看</source>
        <translation> share is being viewed remotely</translation>
    </message>
    <message>
        <source>的共享正在被广播</source>
        <translation>&apos;s share is being broadcast</translation>
    </message>
    <message>
        <source>Media Files(*.wmv *.mp4 *.mpeg *.avi *.mov *.rmvb *.mkv *.3gp *.mp3 *.wav *.wma)</source>
        <translation>Media Files(*.wmv *.mp4 *.mpeg *.avi *.mov *.rmvb *.mkv *.3gp *.mp3 *.wav *.wma)</translation>
    </message>
    <message>
        <source>已经使用</source>
        <translation>You are using</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>encryption</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>视频分辨率过高，目前不支持超过1080p的视频共享</source>
        <translation>The video resolution is too high. The system currently does not support video sharing exceeding 1080p.</translation>
    </message>
    <message>
        <source>无法识别该文件</source>
        <translation>Failed to identify the file.</translation>
    </message>
    <message>
        <source>人正在等候室</source>
        <translation type="unfinished"> waiting in the waiting room</translation>
    </message>
    <message>
        <source>设备已切换为:</source>
        <translation type="unfinished">Device switched to: </translation>
    </message>
    <message>
        <source>摄像头已被其他应用占用，请先关闭其他应用的摄像头</source>
        <translation type="unfinished">The camera is used by another application; close its camera first</translation>
    </message>
    <message>
        <source>个性化音频已开启</source>
        <translation type="unfinished">Personal audio on</translation>
    </message>
    <message>
        <source>个性化音频已关闭</source>
        <translation type="unfinished">Personal audio off</translation>
    </message>
    <message>
        <source>开启个性化音频增强来获得更好的声
音体验</source>
        <translation type="unfinished">Turn on personal audio enhancement
for a better sound</translation>
    </message>
    <message>
        <source>个性化音频增强已开启，将为您屏蔽
周围人声干扰</source>
        <translation type="unfinished">Personal audio enhancement is on and
blocks the voices around you</translation>
    </message>
    <message>
        <source>发言请求已发送，请等待主持人同意</source>
        <translation type="unfinished">Request to speak sent; please wait for the host</translation>
    </message>
    <message>
        <source>您已被主持人静音</source>
        <translation type="unfinished">The host muted you</translation>
    </message>
    <message>
        <source>麦克风已静音</source>
        <translation type="unfinished">Microphone muted</translation>
    </message>
    <message>
        <source>您已被主持人取消静音</source>
        <translation type="unfinished">The host unmuted you</translation>
    </message>
    <message>
        <source>麦克风已开启</source>
        <translation type="unfinished">Microphone on</translation>
    </message>
    <message>
        <source>主持人已强制静音，如需发言，请点击&quot;举手发言&quot;按钮请求主持人同意</source>
        <translation type="unfinished">The host muted everyone. To speak, click &quot;Raise hand&quot; and wait for the host</translation>
    </message>
    <message>
        <source>主持人已允许您发言</source>
        <translation type="unfinished">The host lets you speak</translation>
    </message>
    <message>
        <source>您已被主持人允许收听</source>
        <translation type="unfinished">The host lets you listen</translation>
    </message>
    <message>
        <source>主持人已强制关闭您的摄像头</source>
        <translation type="unfinished">The host turned your camera off</translation>
    </message>
    <message>
        <source>摄像头已关闭</source>
        <translation type="unfinished">Camera off</translation>
    </message>
    <message>
        <source>人</source>
        <translation type="unfinished"> people</translation>
    </message>
    <message>
        <source>等</source>
        <translation type="unfinished">and other </translation>
    </message>
    <message>
        <source>申请发言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参会者</source>
        <translation type="unfinished">Participants</translation>
    </message>
    <message>
        <source>云视频演示体验</source>
        <translation type="unfinished">Cloud video demo</translation>
    </message>
    <message>
        <source>青禾支持中心</source>
        <translation type="unfinished">Qinghe support centre</translation>
    </message>
    <message>
        <source>本地不支持修改名称</source>
        <translation type="unfinished">Renaming is not allowed in this meeting</translation>
    </message>
    <message>
        <source>改名成功</source>
        <translation type="unfinished">Renamed</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>%1人正在等候室</source>
        <translation>%1 waiting in the waiting room</translation>
    </message>
    <message>
        <source>查看等候室</source>
        <translation>View waiting room</translation>
    </message>
    <message>
        <source>此处可调整画面缩放比例</source>
        <translation>Adjust the picture zoom here</translation>
    </message>
    <message>
        <source>同声传译期间字幕不可用</source>
        <translation>Captions are unavailable during simultaneous interpretation</translation>
    </message>
    <message>
        <source>管理员已为您关闭翻译通道</source>
        <translation>The administrator has turned off translation channel for you</translation>
    </message>
    <message>
        <source>管理员已为您指定翻译通道为%1通道</source>
        <translation>The administrator has set %1 translation channel for you</translation>
    </message>
    <message>
        <source>该翻译通道已失效，请重新选择</source>
        <translation>This translation channel is no longer valid. Please choose another</translation>
    </message>
    <message>
        <source>有%1人发起了内容共享</source>
        <translation>%1 participants started sharing content</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source>会议信息</source>
        <translation>Meeting Information</translation>
    </message>
    <message>
        <source>会议控制页面暂不可用</source>
        <translation>The meeting control page is not available</translation>
    </message>
    <message>
        <source>网络状态</source>
        <translation>Network status</translation>
    </message>
</context>
<context>
    <name>MyLiveH5Window</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MyLivePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Text file(*.txt);</source>
        <translation>Text file(*.txt);</translation>
    </message>
</context>
<context>
    <name>MyMeetingsPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>NetTestDTDialog</name>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
    <message>
        <source>网络接收</source>
        <translation>Network received</translation>
    </message>
    <message>
        <source>网络发送</source>
        <translation>Network sent</translation>
    </message>
    <message>
        <source>测试带宽</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>网络丢包</source>
        <translation>Packet Loss</translation>
    </message>
    <message>
        <source>抖动</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>往返时间</source>
        <translation>RTT</translation>
    </message>
    <message>
        <source>乱序</source>
        <translation>Disorder</translation>
    </message>
</context>
<context>
    <name>NetTestDialog</name>
    <message>
        <source>网络测试</source>
        <translation>Network Test</translation>
    </message>
    <message>
        <source>正在测试你的网络  </source>
        <translation>Testing your network..</translation>
    </message>
    <message>
        <source>当前线路</source>
        <translation>Current Route</translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>网络接收:</source>
        <translation>Network received:</translation>
    </message>
    <message>
        <source>网络发送:</source>
        <translation>Network sent:</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
    <message>
        <source>重新测试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>无法链接到服务器，请联系您的IT管理员</source>
        <translation>Unable to link to the server, please contact your IT administrator</translation>
    </message>
</context>
<context>
    <name>NetWorkDataShow</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>音频接收 </source>
        <translation>Audio receive </translation>
    </message>
    <message>
        <source>音频发送 </source>
        <translation>Audio send </translation>
    </message>
    <message>
        <source>视频接收 </source>
        <translation>Video receive </translation>
    </message>
    <message>
        <source>视频发送 </source>
        <translation>Video send </translation>
    </message>
    <message>
        <source>网络探测</source>
        <translation>Network detection</translation>
    </message>
    <message>
        <source>通道名称</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>网络带宽(kbps)</source>
        <translation>Bandwidth(kbps)</translation>
    </message>
    <message>
        <source>使用带宽(kbps)</source>
        <translation>Used bandwidth(kbps)</translation>
    </message>
    <message>
        <source>丢包率(%)</source>
        <translation>Packet loss(%)</translation>
    </message>
    <message>
        <source>往返延时(ms)</source>
        <translation>Round trip(ms)</translation>
    </message>
    <message>
        <source>抖动(ms)</source>
        <translation>Jitter(ms)</translation>
    </message>
    <message>
        <source>发送 </source>
        <translation>Send </translation>
    </message>
    <message>
        <source>接收 </source>
        <translation>Receive </translation>
    </message>
    <message>
        <source>内容分享</source>
        <translation>Content sharing</translation>
    </message>
    <message>
        <source>分辨率 </source>
        <translation>Resolution </translation>
    </message>
    <message>
        <source>帧率(fps)</source>
        <translation>Frame rate(fps)</translation>
    </message>
    <message>
        <source>码率(kbps)</source>
        <translation>Bit rate(kbps)</translation>
    </message>
    <message>
        <source>媒体加密</source>
        <translation>Media Encrypt</translation>
    </message>
    <message>
        <source>加密算法</source>
        <translation>Encryption Algorithm</translation>
    </message>
    <message>
        <source>与会者</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>编解码器</source>
        <translation>Codec</translation>
    </message>
</context>
<context>
    <name>NoticeCenterWeb</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>OvAICaptionMenu</name>
    <message>
        <source>我说的语言</source>
        <translation>My Language</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>字幕显示的语言</source>
        <translation>Subtitle Language</translation>
    </message>
    <message>
        <source>中英双语</source>
        <translation>Chinese and English</translation>
    </message>
</context>
<context>
    <name>OvAIVideoManager</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>OvAVCodeLoginWidget</name>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember me</translation>
    </message>
    <message>
        <source>忘记密码？</source>
        <translation>Forget?</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>其他账号登录</source>
        <translation>SSO</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>我已阅读并同意 《服务协议》和《隐私政策》</source>
        <translation>I have read and agree to Service Agreement and Privacy Policy.</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Enter mobile number</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Enter verification code</translation>
    </message>
    <message>
        <source>手机验证码登录</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <source>账号密码登录</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>用户名或密码不正确</source>
        <translation>Incorrect username or password</translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation>The mobile phone number is entered incorrectly. Please re-enter it</translation>
    </message>
</context>
<context>
    <name>OvAboutSettingsPage</name>
    <message>
        <source>检查更新</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>快速反馈</source>
        <translation>Feedback </translation>
    </message>
    <message>
        <source>会议管理平台</source>
        <translation>Management Platform</translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>Service Agreement</translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>企业名称</source>
        <translation>Enterprise name</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>New Version</translation>
    </message>
    <message>
        <source>Copyright © 2024 Velmora. All rights reserved.</source>
        <translation>Copyright © 2024 Velmora. All rights reserved.</translation>
    </message>
    <message>
        <source>版本号: </source>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>OvApplication</name>
    <message>
        <source>请在岚桥启动视频会议</source>
        <translation>Please start the video conference from Lanqiao</translation>
    </message>
</context>
<context>
    <name>OvApplicationObserver</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文（简体）</source>
        <translation>中文（简体）</translation>
    </message>
    <message>
        <source>中文（繁體）</source>
        <translation>中文（繁體）</translation>
    </message>
    <message>
        <source>关闭硬件加速</source>
        <translation>Turn off hardware acceleration</translation>
    </message>
    <message>
        <source>开启硬件加速</source>
        <translation>Turn on hardware acceleration</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>使用GPU硬件加速，将节省CPU使用率，但部分机型可能存在适配问题。确认是否 关闭 该功能？确认后程序将自动关闭，需手动重启。</source>
        <translation>GPU hardware acceleration saves CPU time, but some machines may have compatibility problems. Turn this feature off? After you confirm, the program closes and must be started again by hand.</translation>
    </message>
    <message>
        <source>使用GPU硬件加速，将节省CPU使用率，但部分机型可能存在适配问题。确认是否 开启 该功能？确认后程序将自动关闭，需手动重启。</source>
        <translation>GPU hardware acceleration saves CPU time, but some machines may have compatibility problems. Turn this feature on? After you confirm, the program closes and must be started again by hand.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OvAudioSettingsPage</name>
    <message>
        <source>音频输出</source>
        <translation> Audio Output</translation>
    </message>
    <message>
        <source>（如果您无法听到声音, 请切换扬声器）</source>
        <translation>(If you can&apos;t hear any sounds, please switch to the speaker)</translation>
    </message>
    <message>
        <source>输出级别</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>输出音量</source>
        <translation>Volume </translation>
    </message>
    <message>
        <source>音频输入</source>
        <translation>Audio Input</translation>
    </message>
    <message>
        <source>（已检测到语音输入，如果无法听到自己的声音，请检测扬声器）</source>
        <translation>(Voices detected.If can&apos;t hear anything,please check speaker)</translation>
    </message>
    <message>
        <source>输入级别</source>
        <translation>Input </translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation>Volume </translation>
    </message>
    <message>
        <source>自动调整麦克风音量</source>
        <translation>Automatically adjust microphone volume</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>In-Meeting</translation>
    </message>
    <message>
        <source>入会时麦克风静音</source>
        <translation>Audio mute when join meeting</translation>
    </message>
    <message>
        <source>请求解除静音的权限</source>
        <translation>Permission to request unmute</translation>
    </message>
    <message>
        <source>检测到回音时自动静音</source>
        <translation>Mute when echo is detected</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>未检测到可用扬声器，请插入后重试</source>
        <translation>No speaker detected, please check and try again.</translation>
    </message>
    <message>
        <source>未检测到可用麦克风，请插入后重试</source>
        <translation>No microphone detected, please check and try again.</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>检测扬声器</source>
        <translation>Test Speaker</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Test Mic</translation>
    </message>
    <message>
        <source>主持人解除本地静音时，需要本人确认</source>
        <translation>When the host cancels the local mute, you need to confirm yourself</translation>
    </message>
</context>
<context>
    <name>OvCommonSettingsPage</name>
    <message>
        <source>通话设置</source>
        <translation>Call Settings</translation>
    </message>
    <message>
        <source> 通话中免打扰</source>
        <translation> Do not disturb during calls</translation>
    </message>
    <message>
        <source> 云会议断线重呼</source>
        <translation> Meeting recovery from disconnection</translation>
    </message>
    <message>
        <source> 主持会议免打扰</source>
        <translation> Meeting hosting without disturbance</translation>
    </message>
    <message>
        <source> 入会提示音</source>
        <translation> Sound notification when joining</translation>
    </message>
    <message>
        <source> 显示正在讲话者名称</source>
        <translation> Display active speaker&apos;s name</translation>
    </message>
    <message>
        <source> 始终显示会议操作栏</source>
        <translation> Always show meeting toolbar</translation>
    </message>
    <message>
        <source> 启用双显示器模式</source>
        <translation> Dual-monitor mode</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>Face Recognition</translation>
    </message>
    <message>
        <source> 广播本地电子铭牌</source>
        <translation> Broadcast local electronic nameplate</translation>
    </message>
    <message>
        <source> 显示远端人脸信息</source>
        <translation> Show remote facial information</translation>
    </message>
    <message>
        <source>铭牌模式</source>
        <translation>Nameplate mode</translation>
    </message>
    <message>
        <source>扫描框模式</source>
        <translation>Scan box mode</translation>
    </message>
    <message>
        <source>共享设置</source>
        <translation>Screen Sharing Settings</translation>
    </message>
    <message>
        <source> 共享内容时采集电脑声音</source>
        <translation> Share computer sound during screen sharing</translation>
    </message>
    <message>
        <source> 共享内容画面增强</source>
        <translation> Image enhancement during screen sharing</translation>
    </message>
    <message>
        <source> 共享内容独立弹窗模式</source>
        <translation> Display in a pop-up window</translation>
    </message>
    <message>
        <source> 回显本地共享内容</source>
        <translation> Show locally shared content</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source> 节能模式</source>
        <translation> Energy saving mode</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>在两个显示器上分别显示参会者的视频和屏幕共享内容</source>
        <translation>Show participant&apos;s video and screen sharing content on separate screens</translation>
    </message>
    <message>
        <source>当前设备性能不足时，优先保障音视频不卡顿</source>
        <translation>When the device performance is insufficient, prioritize ensuring the smooth of audio and video.</translation>
    </message>
    <message>
        <source>会议中共享内容以独立窗口弹出</source>
        <translation>During meetings, the shared content is displayed in an independent pop-up window</translation>
    </message>
</context>
<context>
    <name>OvConferenceSettingsPage</name>
    <message>
        <source>智能静音（第6位以后的与会者自动静音）</source>
        <translation>Mute after the 6th</translation>
    </message>
    <message>
        <source>全部静音（所有参会者入会后自动静音）</source>
        <translation>Mute all</translation>
    </message>
    <message>
        <source>不静音</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>通讯录用户</source>
        <translation>Users in contacts</translation>
    </message>
    <message>
        <source>所有非匿名用户</source>
        <translation>All non-anonymous users</translation>
    </message>
    <message>
        <source>所有用户</source>
        <translation>All users</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;单位所有用户共享方&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Shared by all users of the organisation&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>开启等候室之后，参会者加入会议时先进入等候室等待，需要主持人批准之后正式入会&lt;font color= &apos;%1&apos;&gt;（在此处的更改也将用于该会议号所有已预约的会议）&lt;/font&gt;</source>
        <translation>With the waiting room on, participants wait there when they join until the host admits them&lt;font color= &apos;%1&apos;&gt; (this change also applies to all meetings scheduled on this meeting ID)&lt;/font&gt;</translation>
    </message>
    <message>
        <source>在此处的更改也将用于该会议号所有已预约的会议</source>
        <translation>The changes will take effect for all scheduled meetings using this meeting ID.</translation>
    </message>
    <message>
        <source>仅主持人可查看和分享会议号、密码、链接等会议信息</source>
        <translation>Only the host can see and share the meeting ID, password, link and other meeting information</translation>
    </message>
    <message>
        <source>系统配置了会议审批功能，默认情况下云会议室必须预约且经过审批才能使用。</source>
        <translation>Meeting approval is enabled: by default the cloud meeting room must be scheduled and approved before use.</translation>
    </message>
    <message>
        <source>会议室最大允许50个成员同时发送内容</source>
        <translation>Maximum 50 members are allowed to send content at the same time</translation>
    </message>
    <message>
        <source>主持密码不能为空</source>
        <translation>Host password cannot be empty</translation>
    </message>
    <message>
        <source>仅支持6位数字密码</source>
        <translation>Only supports 6-digit password</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <source>云会议室名称</source>
        <translation>Cloud Meeting Room Name</translation>
    </message>
    <message>
        <source>名称不能为空</source>
        <translation>The name cannot be empty</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>个人会议号</source>
        <translation>Personal Meeting ID</translation>
    </message>
    <message>
        <source>立即升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>入会密码</source>
        <translation>Meeting Password</translation>
    </message>
    <message>
        <source>仅支持6位数字的密码</source>
        <translation>Only 6-digit passwords are supported</translation>
    </message>
    <message>
        <source>6位数字（选填）</source>
        <translation>6 digits (optional)</translation>
    </message>
    <message>
        <source>主持密码</source>
        <translation>Host Password</translation>
    </message>
    <message>
        <source>6位数字（必填）</source>
        <translation>6 digits (required)</translation>
    </message>
    <message>
        <source>通话设置</source>
        <translation>Call Settings</translation>
    </message>
    <message>
        <source> 开启等候室</source>
        <translation> Enable waiting room</translation>
    </message>
    <message>
        <source> 允许在主持人入会前加入</source>
        <translation> Allow joining before the host</translation>
    </message>
    <message>
        <source> 参会者入会时必须开启摄像头</source>
        <translation> Participants must turn on the camera when joining</translation>
    </message>
    <message>
        <source> 仅主持人可发起会议邀请</source>
        <translation> Only the host can invite</translation>
    </message>
    <message>
        <source> 显示参会者入会和退会动态</source>
        <translation> Show when participants join and leave</translation>
    </message>
    <message>
        <source> 显示会议号</source>
        <translation> Show the meeting ID</translation>
    </message>
    <message>
        <source> 仅允许预约呼叫</source>
        <translation> Allow scheduled calls only</translation>
    </message>
    <message>
        <source>入会静音模式</source>
        <translation>Mute on Joining</translation>
    </message>
    <message>
        <source>允许呼入</source>
        <translation>Who Can Call In</translation>
    </message>
    <message>
        <source>高级功能</source>
        <translation>Advanced Features</translation>
    </message>
    <message>
        <source> 通话字幕</source>
        <translation> Call subtitles</translation>
    </message>
    <message>
        <source> 开启明水印</source>
        <translation> Visible watermark</translation>
    </message>
    <message>
        <source> 会议中的画面嵌入隐形水印</source>
        <translation> Embed an invisible watermark in the meeting picture</translation>
    </message>
    <message>
        <source> 同声传译</source>
        <translation> Simultaneous interpretation</translation>
    </message>
    <message>
        <source> 会议允许多路内容共享</source>
        <translation> Allow several content shares at once</translation>
    </message>
    <message>
        <source> 需要管理员广播才能收看内容共享</source>
        <translation> Shared content is seen only after an administrator broadcasts it</translation>
    </message>
    <message>
        <source>媒体加密</source>
        <translation>Media Encryption</translation>
    </message>
    <message>
        <source>自适应</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Explanation</translation>
    </message>
</context>
<context>
    <name>OvDebugWidget</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>视频码流分析</source>
        <translation>Video Stream Analysis</translation>
    </message>
    <message>
        <source>音频码流分析</source>
        <translation>Audio Stream Analysis</translation>
    </message>
</context>
<context>
    <name>OvDialog</name>
    <message>
        <source>青禾云会</source>
        <translation>Qinghe Cloud Meeting</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>这是一个大标题</source>
        <translation>This is a heading</translation>
    </message>
    <message>
        <source>这是说明文字-可以换行-也可以单独显示</source>
        <translation>This is a description - it may wrap or stand alone</translation>
    </message>
    <message>
        <source>您有一场会议正在进行</source>
        <translation>You have a meeting in progress</translation>
    </message>
    <message>
        <source>会议号：</source>
        <translation>Meeting ID: </translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>Topic: </translation>
    </message>
    <message>
        <source>结束会议，进入新会议？</source>
        <translation>End the meeting and join the new one?</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off camera when joining</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>Mute when joining</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>OvDialogWhitLineEdit</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>更换新邮箱</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Error </translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>OvEditUserHeadWidget</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>编辑头像</source>
        <translation>Edit Avater</translation>
    </message>
    <message>
        <source>预览头像</source>
        <translation>Preview Avater</translation>
    </message>
    <message>
        <source>仅支持jpg/jpeg/png格式的图片</source>
        <translation>Support images in jpg/jpeg/png format only.</translation>
    </message>
    <message>
        <source>重新上传</source>
        <translation>Re-upload</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>默认头像不支持调整大小</source>
        <translation>The default avatar does not support resizing</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>OvFECCDialog</name>
    <message>
        <source>遥控摄像头</source>
        <translation>Control Camera</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>默认控制当前大窗口中的参会终端摄像头；或者双击视频窗口，全屏后再进行遥控</source>
        <translation>Control the camera of the terminal displayed in the current large window by default; or double-click on the video to make it full screen, and then perform remote control of the camera</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
</context>
<context>
    <name>OvFECCOperationWidget</name>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>OvFeedbackSettingsPage</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>快速反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>请输入您的宝贵意见和建议</source>
        <translation>Please enter your valuable comments and suggestions</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>青禾微信服务号</source>
        <translation>Wechat</translation>
    </message>
    <message>
        <source>视频客服：</source>
        <translation>Customer Service: </translation>
    </message>
    <message>
        <source>电话客服：</source>
        <translation>Customer hotline: </translation>
    </message>
    <message>
        <source>官网网站：</source>
        <translation>Website: </translation>
    </message>
    <message>
        <source>正在上传日志</source>
        <translation>Uploading logs</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>日志上传成功</source>
        <translation>Log upload succeeded</translation>
    </message>
    <message>
        <source>复制日志ID</source>
        <translation>Copy log ID</translation>
    </message>
    <message>
        <source>日志上传失败</source>
        <translation>Log upload failed</translation>
    </message>
    <message>
        <source>重新上传</source>
        <translation>Re-upload</translation>
    </message>
    <message>
        <source>复制日志ID成功</source>
        <translation>Log ID successfully copied</translation>
    </message>
</context>
<context>
    <name>OvForgetPwdByEmailWidget</name>
    <message>
        <source>邮箱找回密码</source>
        <translation>Retrieve by E-mail</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>请输入您的邮箱</source>
        <translation>Enter your E-mail</translation>
    </message>
    <message>
        <source>设置新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>E-mail cannot be empty.</translation>
    </message>
    <message>
        <source>邮箱格式错误，请重新输入</source>
        <translation>Format error, please re-enter</translation>
    </message>
    <message>
        <source>验证码不正确，请检查后重新输入</source>
        <translation>Wrong verification code, please enter again.</translation>
    </message>
    <message>
        <source>两次密码输入不一致</source>
        <translation>New Passwords and Confirm Password do not match!</translation>
    </message>
</context>
<context>
    <name>OvForgetPwdByPhoneWidget</name>
    <message>
        <source>找回密码</source>
        <translation>Forget Password</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>设置新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>邮箱找回密码</source>
        <translation>Retrieve by E-mail</translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation>The mobile phone number is entered incorrectly. Please re-enter it</translation>
    </message>
    <message>
        <source>验证码不正确，请检查后重新输入</source>
        <translation>Wrong verification code, please enter again.</translation>
    </message>
    <message>
        <source>两次密码输入不一致</source>
        <translation>New Passwords and Confirm Password do not match!</translation>
    </message>
</context>
<context>
    <name>OvHomeAvaterWidget</name>
    <message>
        <source>个人信息</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>OvHomeEditProfileAddWidget</name>
    <message>
        <source>点击上传头像</source>
        <translation>Click to upload an avatar</translation>
    </message>
</context>
<context>
    <name>OvHomeMeetingLeftMenu</name>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>(个人)</source>
        <translation>(personal)</translation>
    </message>
    <message>
        <source>复制会议号</source>
        <translation>Copy Number</translation>
    </message>
    <message>
        <source>云会议室设置</source>
        <translation>Cloud Meeting Room</translation>
    </message>
    <message>
        <source>会议模板</source>
        <translation>Meeting Template</translation>
    </message>
</context>
<context>
    <name>OvHomeNotices</name>
    <message>
        <source>我知道了</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>消息中心</source>
        <translation>Message Center</translation>
    </message>
    <message>
        <source>公告</source>
        <translation>Announcement</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>录制文件即将到期提醒</source>
        <translation>Expiration Reminder</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
    <message>
        <source>本周不再提醒</source>
        <translation>Do not remind me again this week</translation>
    </message>
    <message numerus="yes">
        <source>“%1”等%n个文件将于%2天后到期，到期后文件将被删除，若需保留文件请前往下载</source>
        <translation>
            <numerusform>The recording file “%1” will expire in %2 days and will be deleted upon expiration. If you need to keep it, please download it</numerusform>
            <numerusform>%n recording files, “%1” among them, will expire in %2 days and will be deleted upon expiration. If you need to keep these files, please download them</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OvHomeWidget</name>
    <message>
        <source>会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>通讯录</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>Exit App</translation>
    </message>
    <message>
        <source>您确定要退出应用吗？</source>
        <translation>Are you sure you want to exit app?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>消息中心</source>
        <translation>Message Center</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>OvHomeWidgetPresenter</name>
    <message>
        <source>加入会议</source>
        <translation>Join Meeting</translation>
    </message>
    <message>
        <source>快速会议</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>预约会议</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>共享屏幕</source>
        <translation>Share Screen</translation>
    </message>
    <message>
        <source>连接号码无效，请核对后重新输入</source>
        <translation>The connection number is invalid. Please check and re-enter</translation>
    </message>
    <message>
        <source>您已被主持人移出会议</source>
        <translation>You have been kicked out of the meeting by the administrator</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在打包上传日志...</source>
        <translation>Packing and uploading logs</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>新建直播</source>
        <translation>New Live</translation>
    </message>
    <message>
        <source>我的培训</source>
        <translation>My Training</translation>
    </message>
    <message>
        <source>密码即将到期</source>
        <translation>Password will be expired</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，您的密码即将到期，请您尽快修改密码</source>
        <translation>Your organization has raised its password security; your password will expire soon, please change it as soon as possible</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Never prompt</translation>
    </message>
    <message>
        <source>重新登录</source>
        <translation>Re-login</translation>
    </message>
    <message>
        <source>企业管理员重置您的密码，请重新登录</source>
        <translation>Your administrator reset your password, you need re-log in</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，重置密码后，才能登录</source>
        <translation>Your organization password policy has been changed, you can only login after resetting the password</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络设置</source>
        <translation>Unable to connect to server, please check network settings</translation>
    </message>
    <message>
        <source>上传日志成功</source>
        <translation>Log upload succeeded.</translation>
    </message>
    <message>
        <source>上传日志失败</source>
        <translation>Log upload failed.</translation>
    </message>
    <message>
        <source>图片格式不正确，请重新选择</source>
        <translation>The picture format is incorrect, please select again</translation>
    </message>
</context>
<context>
    <name>OvHomeWidget_CallRecordItem</name>
    <message>
        <source>进入</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>呼叫</source>
        <translation>Call</translation>
    </message>
</context>
<context>
    <name>OvHomeWidget_JoinMeeting</name>
    <message>
        <source>加入会议</source>
        <translation>Join Meeting</translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation>Enter meeting ID or terminal ID</translation>
    </message>
    <message>
        <source>  会议号</source>
        <translation>  Meeting</translation>
    </message>
    <message>
        <source> 您的名称</source>
        <translation> Name</translation>
    </message>
    <message>
        <source>请输入您的名字</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>Stop Video</translation>
    </message>
    <message>
        <source>虚拟背景</source>
        <translation>Virtual Background</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>Emoji and special symbols are not supported</translation>
    </message>
    <message>
        <source>名称必须大于1个字符</source>
        <translation>The name must be greater than 1 character</translation>
    </message>
    <message>
        <source>设置默认入会方式</source>
        <translation>Set the default joining method</translation>
    </message>
    <message>
        <source>暂不设置</source>
        <translation>Not set temporarily</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation>Enter name</translation>
    </message>
    <message>
        <source>取消静音</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>开启摄像头</source>
        <translation>Start Video</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation>No camera detected, please check and try again</translation>
    </message>
    <message>
        <source>摄像头已被其他应用占用，请先关闭其他应用的摄像头</source>
        <translation>The camera is used by another application; close its camera first</translation>
    </message>
</context>
<context>
    <name>OvHomeWidget_Meeting</name>
    <message>
        <source>会议号已复制到剪贴板中</source>
        <translation>Meeting ID has been copied to clipboard.</translation>
    </message>
    <message>
        <source>邀请信息已复制到剪贴板中</source>
        <translation>Has copied to the clipboard</translation>
    </message>
    <message>
        <source>全部会议</source>
        <translation>All</translation>
    </message>
    <message>
        <source>最近通话</source>
        <translation>Recent calls</translation>
    </message>
    <message>
        <source>待参加</source>
        <translation>Upcoming Calls</translation>
    </message>
    <message>
        <source>会议详情</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>入会</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>邀请信息获取失败，请稍后重试</source>
        <translation>Could not get the invitation, please try again later</translation>
    </message>
</context>
<context>
    <name>OvHomeWidget_PopH5Window</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation type="unfinished">Save File</translation>
    </message>
    <message>
        <source>Text file(*.txt);</source>
        <translation type="unfinished">Text file(*.txt);</translation>
    </message>
</context>
<context>
    <name>OvHomeWidget_ShareScreenOrHostMeeting</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>共享屏幕</source>
        <translation>Share Screen</translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation>Enter meeting ID or terminal ID</translation>
    </message>
    <message>
        <source>暂不支持与手机号共享桌面,请重新输入云会议室号或终端号</source>
        <translation>Sharing content with phone user is not supported, please enter the meeting ID or Endpoint ID</translation>
    </message>
    <message>
        <source>暂不支持与特服号共享桌面，请重新输入云会议号或终端号</source>
        <translation>Sharing desktop to special service ID is currently not supported. Please re-enter the meeting ID or terminal ID.</translation>
    </message>
    <message>
        <source>云会议号输入有误，请核对后重新输入</source>
        <translation>Wrong meeting ID, please check your input and retry</translation>
    </message>
</context>
<context>
    <name>OvJMVerifyPhoneWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
    </message>
    <message>
        <source>我已阅读并同意 《服务协议》和《隐私政策》</source>
        <translation>I have read and agree to Service Agreement and Privacy Policy.</translation>
    </message>
    <message>
        <source>已有账号，</source>
        <translation>Have account?</translation>
    </message>
    <message>
        <source>登录入会</source>
        <translation>Login &amp; join meeting</translation>
    </message>
    <message>
        <source>验证手机号</source>
        <translation>Mobile Verification</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Enter mobile number</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Enter verification code</translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation>The mobile phone number is entered incorrectly. Please re-enter it</translation>
    </message>
</context>
<context>
    <name>OvJoinMeetingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off Video</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>Audio mute</translation>
    </message>
    <message>
        <source>没有账号？</source>
        <translation>Don&apos;t have an account?</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>Register Now</translation>
    </message>
    <message>
        <source>请输入终端号/会议号</source>
        <translation>Enter terminal ID or meeting ID</translation>
    </message>
    <message>
        <source>会议显示的名字</source>
        <translation>Display Name</translation>
    </message>
    <message>
        <source>externalId参数错误，请检查参数是否正确！</source>
        <translation>externalId parameter error, please check!</translation>
    </message>
</context>
<context>
    <name>OvLayoutChooserWidget</name>
    <message>
        <source>缩略视图</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>缩略共享</source>
        <translation>Thumbnail</translation>
    </message>
    <message>
        <source>共享视图</source>
        <translation>Floating</translation>
    </message>
    <message>
        <source>共享全视图</source>
        <translation>Full View</translation>
    </message>
    <message>
        <source>共享+演讲</source>
        <translation>Share+SPK</translation>
    </message>
    <message>
        <source>宫格视图</source>
        <translation>Grid view</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>Layout</translation>
    </message>
</context>
<context>
    <name>OvLeftCircualButton</name>
    <message>
        <source>全部会议</source>
        <translation>All meetings</translation>
    </message>
</context>
<context>
    <name>OvLineEdit</name>
    <message>
        <source>密码由8-16位数字、大小写字母和字符组成</source>
        <translation>The password consists of 8-16 digits, uppercase and lowercase letters and characters</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>The password consists of 8-16 digits, uppercase and lowercase letters</translation>
    </message>
</context>
<context>
    <name>OvLoginAuthorityWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>选择认证机构</source>
        <translation>Select Authentication Institution</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>使用认证机构登录</source>
        <translation>Use certification authorit to login</translation>
    </message>
    <message>
        <source>企业域名不存在，请重新输入</source>
        <translation>Invalid domain name, please try again</translation>
    </message>
</context>
<context>
    <name>OvLoginBackTitleBar</name>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>OvLoginCountrySearchWidget</name>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>无搜索结果</source>
        <translation>No search results.</translation>
    </message>
</context>
<context>
    <name>OvLoginDualVerificationWidget</name>
    <message>
        <source>双重验证</source>
        <translation>Dual Verification</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Enter your password</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，输入密码后，才能登录。</source>
        <translation>The admin has improved the password strength. You can only log in after entering the password.</translation>
    </message>
    <message>
        <source>管理员提高了密码安全强度，输入手机验证码后，才能登录。</source>
        <translation>The admin has improved the password strength. You can only log in after entering the verification code.</translation>
    </message>
    <message>
        <source>手机号有误，请重新输入</source>
        <translation>Incorrect mobile number, please enter again</translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation>The mobile phone number is entered incorrectly. Please re-enter it</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Enter mobile number</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Enter the verification code</translation>
    </message>
</context>
<context>
    <name>OvLoginFindCompanyDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>查找企业域名</source>
        <translation>Search for domain</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入您的企业邮箱</source>
        <translation>Please enter your corporate email address</translation>
    </message>
</context>
<context>
    <name>OvLoginLoadingDialog</name>
    <message>
        <source>登录中</source>
        <translation>Logging in</translation>
    </message>
</context>
<context>
    <name>OvLoginModel</name>
    <message>
        <source>【启动异常，请确认以下内容】</source>
        <translation>[Start-up error, please check the following]</translation>
    </message>
    <message>
        <source>1、岚桥网络是否正常。</source>
        <translation>1. Whether the Lanqiao network is working.</translation>
    </message>
    <message>
        <source>2、岚桥和视频会议插件是否最新版本。</source>
        <translation>2. Whether Lanqiao and the video conference plug-in are the latest versions.</translation>
    </message>
    <message>
        <source>如以上都正常，请通过汀讯联系管理员：视频会议运维1 </source>
        <translation>If all of the above are fine, please contact the administrator through Tingxun: Video Conference Operations 1 </translation>
    </message>
    <message>
        <source>用户名或密码不正确</source>
        <translation>Incorrect username or password</translation>
    </message>
    <message>
        <source>如果忘记密码，请点击“忘记密码”找回密码</source>
        <translation>If you forget the password, please click &quot;Forgot Password&quot; to retrieve your password.</translation>
    </message>
    <message>
        <source>登录超时，请检查您的网络或者本机防火墙配置</source>
        <translation>Login timeout, please check your network or local firewall configuration</translation>
    </message>
    <message>
        <source>无法连接服务器，请稍后重试</source>
        <translation>Unable to connect to server, please try again later!</translation>
    </message>
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation>Your login authentication has expired. Please login again</translation>
    </message>
    <message>
        <source>已向</source>
        <translation type="unfinished">Sent to </translation>
    </message>
    <message>
        <source>发送验证码信息</source>
        <translation type="unfinished"> a verification code</translation>
    </message>
    <message>
        <source>请先同意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation type="unfinished">I have read and agree to</translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation type="unfinished">Service Agreement</translation>
    </message>
    <message>
        <source>和</source>
        <translation type="unfinished"> and </translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation type="unfinished">Privacy Policy </translation>
    </message>
</context>
<context>
    <name>OvLoginPasswordInput</name>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>忘记密码？</source>
        <translation>Forget?</translation>
    </message>
</context>
<context>
    <name>OvLoginPhoneCodeInput</name>
    <message>
        <source>验证码</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>选择国家或地区</source>
        <translation>Choose a country or region</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Enter mobile number</translation>
    </message>
    <message>
        <source>s后重新发送</source>
        <translation>s Resend</translation>
    </message>
</context>
<context>
    <name>OvLoginPresenter</name>
    <message>
        <source>无法识别的登录链接</source>
        <translation>Unrecognized login link</translation>
    </message>
    <message>
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>Password should be 8-16 character long comprised of numbers, uppercase and lowercase letters.</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>Emoji and special symbols are not supported</translation>
    </message>
</context>
<context>
    <name>OvLoginProfileWidget</name>
    <message>
        <source>手机号尚未注册，请设置个人信息，完成注册</source>
        <translation>The mobile number has not been registered yet. Please set your personal information and complete the registration.</translation>
    </message>
    <message>
        <source>设置个人信息</source>
        <translation>Set personal information</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>Enter username</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>请输入您的邮箱</source>
        <translation>Enter your E-mail</translation>
    </message>
    <message>
        <source>两次密码输入不一致</source>
        <translation>The two passwords do not match.</translation>
    </message>
    <message>
        <source>邮箱格式错误</source>
        <translation>Email format error</translation>
    </message>
</context>
<context>
    <name>OvLoginRegisterWidget</name>
    <message>
        <source>注册账号</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>我已阅读并同意 《服务协议》和《隐私政策》</source>
        <translation>I have read and agree to the Service Agreement and the Privacy Policy</translation>
    </message>
    <message>
        <source>手机号不能为空</source>
        <translation>Mobile number cannot be empty</translation>
    </message>
</context>
<context>
    <name>OvLoginSSOWidget</name>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>记住企业域名</source>
        <translation>Remember this</translation>
    </message>
    <message>
        <source>查找我的企业域名</source>
        <translation>Go search</translation>
    </message>
    <message>
        <source>使用SSO登录</source>
        <translation>SSO Login</translation>
    </message>
    <message>
        <source>企业域名</source>
        <translation>Enterprise Domain Name</translation>
    </message>
    <message>
        <source>请输入企业域名</source>
        <translation>Enter domain</translation>
    </message>
    <message>
        <source>未找到匹配域名</source>
        <translation>Domain name not found</translation>
    </message>
    <message>
        <source>企业域名不存在，请重新输入</source>
        <translation>Invalid domain name, please try again</translation>
    </message>
</context>
<context>
    <name>OvLoginTitleInput</name>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
</context>
<context>
    <name>OvLoginWindow</name>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>Emoji and special symbols are not supported</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>Password should be 8-16 character long comprised of numbers, uppercase and lowercase letters.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>agree</translation>
    </message>
</context>
<context>
    <name>OvMediaManualSettingPage</name>
    <message>
        <source>高级设置</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>增强</source>
        <translation>Enhance</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中(有键盘声，旁边说话声干扰时使用)</source>
        <translation>Medium (for sound interference, such as keyboard or voices)</translation>
    </message>
    <message>
        <source>高(适合更嘈杂环境)</source>
        <translation>High (for extreme noisy environment)</translation>
    </message>
    <message>
        <source>禁用（软编码）</source>
        <translation>Disable (Soft Coding)</translation>
    </message>
    <message>
        <source>禁用（软解码）</source>
        <translation>Disable (Soft Decoding)</translation>
    </message>
    <message>
        <source>使用操作系统进行音频处理</source>
        <translation>Audio Processing via the Operating System</translation>
    </message>
    <message>
        <source>回声消除</source>
        <translation>Echo Cancellation</translation>
    </message>
    <message>
        <source>背景噪音抑制</source>
        <translation>Background Noise Suppression</translation>
    </message>
    <message>
        <source>个性化人声增强</source>
        <translation>Voice Enhancement</translation>
    </message>
    <message>
        <source>视频编码硬件加速</source>
        <translation>Encoding Hardware Acceleration</translation>
    </message>
    <message>
        <source>视频解码硬件加速</source>
        <translation>Decoding Hardware Acceleration</translation>
    </message>
    <message>
        <source>视频采集方法</source>
        <translation>Video Capture Method</translation>
    </message>
    <message>
        <source>视频渲染方法</source>
        <translation>Video Rendering Method</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Rebot</translation>
    </message>
    <message>
        <source>后配置生效</source>
        <translation>Take Effect</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>会议中突出您的声音，减少旁边说话人的干扰。首次使用该功能需要解析您的声音，为保证效果，建议您：
1.首次使用时，呼叫前几分钟只有您本人说话 
2.使用带有麦克风的耳机</source>
        <translation>Brings out your voice in meetings and reduces the interference of people speaking nearby. The first use analyses your voice; for the best result:
1. In the first minutes of your first call, only you speak 
2. Use a headset with a microphone</translation>
    </message>
    <message>
        <source>恢复默认配置</source>
        <translation>Restore Default Settings.</translation>
    </message>
    <message>
        <source>通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，出现音频问题时，请在专业人员的帮助下进行音频配置。如果您不小心进行了修改，您还可一键 </source>
        <translation>The system will automatically select the most suitable solution. Please do not modify the settings at will. If have problem, please contact a professional, or click here to </translation>
    </message>
    <message>
        <source>通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，出现视频问题时，请在专业人员的帮助下进行视频配置。如果您不小心进行了修改，您还可一键 </source>
        <translation>The system will automatically select the most suitable solution. Please do not modify the settings at will. If have problem, please contact a professional, or click here to </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;%1&lt;a style=&quot;color:%2&quot; href=&quot; &quot;&gt;&lt;span style=&quot;text-decoration:none&quot;&gt;%3&lt;/span&gt;&lt;/a&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;%1&lt;a style=&quot;color:%2&quot; href=&quot; &quot;&gt;&lt;span style=&quot;text-decoration:none&quot;&gt;%3&lt;/span&gt;&lt;/a&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>确认要恢复默认配置吗?确定后客户端将重启</source>
        <translation>Are you sure you to restore the default settings? The client will restart after the confirmation.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>功能声明</source>
        <translation>Function Declaration</translation>
    </message>
    <message>
        <source>“增强您的人声”功能将采集您的声纹特征信息，通过声纹识别技术，突出您在会中的声音，减少旁边说话人的干扰。您的声纹特征信息仅用于本地音频降噪，仅在您的设备本地存储和处理，不会上传至服务器，我们不做任何备份或留存。若您不同意上述处理方式，您应避免使用该功能，这不影响您使用其他功能。</source>
        <translation>The &quot;Enhance your voice&quot; function collects your voiceprint features and, through voiceprint recognition, brings out your voice in meetings and reduces the interference of people speaking nearby. Your voiceprint features are used only for local audio noise reduction, are stored and processed only on your device, are never uploaded to a server, and are neither backed up nor kept by us. If you do not agree to this processing, you should not use the function; this does not affect your use of other functions.</translation>
    </message>
    <message>
        <source>不同意</source>
        <translation>Disagree</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>agree</translation>
    </message>
    <message>
        <source>重新解析声音</source>
        <translation>re-parse your voice</translation>
    </message>
    <message>
        <source>下次入会时将更新您的声音</source>
        <translation>Your voice will be updated next time you join a meeting</translation>
    </message>
    <message>
        <source>确定重新解析吗？确定后将删除已保存的声音，下次入会时将更新您的声音</source>
        <translation>Re-parse your voice? Your saved voice will be deleted and updated the next time you join a meeting.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OvMeetingBubbleView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>人在等候室</source>
        <translation>in the waiting room</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Never prompt</translation>
    </message>
    <message>
        <source>查看等候室</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>OvMeetingRoomChangeSet</name>
    <message>
        <source>保存失败，服务器未响应</source>
        <translation>Saving failed: the server did not answer</translation>
    </message>
    <message>
        <source>保存失败（错误码 %1）</source>
        <translation>Saving failed (error code %1)</translation>
    </message>
</context>
<context>
    <name>OvMenuItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>OvModifyNameDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>Emoji and special characters are not supported</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OvMyMeetingsPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>Live</translation>
    </message>
</context>
<context>
    <name>OvNetManagerSettingsPage</name>
    <message>
        <source>自有线路</source>
        <translation>Private Lines</translation>
    </message>
    <message>
        <source>公共线路</source>
        <translation>Utility Lines</translation>
    </message>
    <message>
        <source>外网</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>内网</source>
        <translation>Intranet</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Server Address </translation>
    </message>
    <message>
        <source>HTTP端口</source>
        <translation>HTTP Port </translation>
    </message>
    <message>
        <source>HTTPS端口</source>
        <translation>HTTPS Port </translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation>Invalid server address, host address or IP is needed</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore Default </translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>更改服务器地址后，需要重启客户端生效。</source>
        <translation>Client will be restarted after modification.</translation>
    </message>
    <message>
        <source>代理协议</source>
        <translation>Proxy </translation>
    </message>
    <message>
        <source>域名</source>
        <translation>Domain name</translation>
    </message>
    <message>
        <source>请输入IP地址或域名</source>
        <translation>Enter IP address or domain </translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>请输入端口</source>
        <translation>Enter port </translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>选填</source>
        <translation>Optional </translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>同步代理设置失败，请检查浏览器代理设置后重试</source>
        <translation>Failed to synchronize proxy settings. Please check your browser proxy settings and try again</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>更改代理协议后，需要重启客户端生效。</source>
        <translation>Please reset the client for changes to take effect. </translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>网络测试</source>
        <translation>Network Test</translation>
    </message>
    <message>
        <source>端口号输入错误</source>
        <translation>Incorrect port number</translation>
    </message>
    <message>
        <source>不使用代理</source>
        <translation>Do not use proxy</translation>
    </message>
    <message>
        <source>使用系统代理</source>
        <translation>Enable Proxy </translation>
    </message>
    <message>
        <source>UDP端口转发</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>请输入必填项</source>
        <translation>Please enter required fields</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>线路选择: 系统默认</source>
        <translation>Select route: System Default</translation>
    </message>
</context>
<context>
    <name>OvNetTestDTDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
    <message>
        <source>网络接收</source>
        <translation>Network received</translation>
    </message>
    <message>
        <source>网络发送</source>
        <translation>Network sent</translation>
    </message>
    <message>
        <source>网络丢包</source>
        <translation>Packet Loss</translation>
    </message>
    <message>
        <source>抖动</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>往返时间</source>
        <translation>RTT</translation>
    </message>
    <message>
        <source>乱序</source>
        <translation>Disorder</translation>
    </message>
</context>
<context>
    <name>OvNetTestDialog</name>
    <message>
        <source>非常好</source>
        <translation>nice</translation>
    </message>
    <message>
        <source>较好</source>
        <translation>good</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>common</translation>
    </message>
    <message>
        <source>较弱</source>
        <translation>poor</translation>
    </message>
    <message>
        <source>很弱</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>网络测试</source>
        <translation>Network Test</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>正在测试你的网络  </source>
        <translation>Testing your network..</translation>
    </message>
    <message>
        <source>当前线路</source>
        <translation>Current Route</translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>网络接收:</source>
        <translation>Network received:</translation>
    </message>
    <message>
        <source>网络发送:</source>
        <translation>Network sent:</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
    <message>
        <source>重新测试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>无法链接到服务器，请联系您的IT管理员</source>
        <translation>Unable to link to the server, please contact your IT administrator</translation>
    </message>
</context>
<context>
    <name>OvOtherLoginPop</name>
    <message>
        <source>使用认证机构登录</source>
        <translation>Use certification authorit to login</translation>
    </message>
    <message>
        <source>使用SSO登录</source>
        <translation>SSO Login</translation>
    </message>
</context>
<context>
    <name>OvPlayerAudioBackground</name>
    <message>
        <source>正在播放音频文件</source>
        <translation>Sharing audio file</translation>
    </message>
</context>
<context>
    <name>OvPlayerMediaItem</name>
    <message>
        <source>· </source>
        <translation>· </translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>OvPlayerMenu</name>
    <message>
        <source>顺序播放</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>单个循环</source>
        <translation>Loop one</translation>
    </message>
    <message>
        <source>列表循环</source>
        <translation>Loop all</translation>
    </message>
    <message>
        <source>随机播放</source>
        <translation>Random</translation>
    </message>
</context>
<context>
    <name>OvProfileWidget</name>
    <message>
        <source>编辑头像</source>
        <translation>Edit Avater</translation>
    </message>
    <message>
        <source>无企业归属</source>
        <translation>No company ownership</translation>
    </message>
    <message>
        <source>个人账号</source>
        <translation>Personal Account</translation>
    </message>
    <message>
        <source>创建企业</source>
        <translation>Create company</translation>
    </message>
    <message>
        <source>下载手机版</source>
        <translation>Download Mobile App</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>Exit App</translation>
    </message>
</context>
<context>
    <name>OvProgressHUD</name>
    <message>
        <source>加载中...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>OvRePasswordDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>重置密码</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <source>密码必须由8~16位数字、大小写字母组成</source>
        <translation>Password must consist of 8-16 digits, uppercase and lowercase letters.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Please enter the password</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>请修改初始密码</source>
        <translation>Please change your initial password.</translation>
    </message>
    <message>
        <source>密码必须由8~16位数字、大小写字母和字符组成</source>
        <translation>Password should be 8-16 character long comprised of numbers, uppercase and lowercase letters, and special symbols.</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，重置密码后，才能登录</source>
        <translation>Your organization password policy has been changed, you can only login after resetting the password</translation>
    </message>
    <message>
        <source>新密码不能与旧密码相同</source>
        <translation>The new password cannot be the same as the old password</translation>
    </message>
    <message>
        <source>两次密码输入不一致</source>
        <translation>The two passwords do not match.</translation>
    </message>
</context>
<context>
    <name>OvRecordSettingsPage</name>
    <message>
        <source>本地录制</source>
        <translation>Local Recording</translation>
    </message>
    <message>
        <source>本地录制文件保存地址</source>
        <translation>Save recording files to</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>本地录制为所见即所录</source>
        <translation>Local recording records what you see</translation>
    </message>
    <message>
        <source>云端录制</source>
        <translation>Cloud Recording</translation>
    </message>
    <message>
        <source>录制分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>只录制主会场或发言者画面</source>
        <translation>Record main venue or speaker only </translation>
    </message>
    <message>
        <source>录制视频中叠加终端名称</source>
        <translation>Overlay terminal name during recording</translation>
    </message>
    <message>
        <source>允许多路录制</source>
        <translation>Allow multi-channel recording</translation>
    </message>
    <message>
        <source>所有入会终端声音单独录制</source>
        <translation>Record the audio of each terminal separately</translation>
    </message>
    <message>
        <source>所有入会终端单独录制</source>
        <translation>Record each terminal separately</translation>
    </message>
    <message>
        <source>强制录制</source>
        <translation>Forced recording</translation>
    </message>
    <message>
        <source>录制自动生成会议纪要</source>
        <translation>Generate meeting minutes automatically</translation>
    </message>
    <message>
        <source>仅音频录制</source>
        <translation>Record meeting audio only</translation>
    </message>
    <message>
        <source>仅音频录制说明</source>
        <translation>About audio-only recording</translation>
    </message>
    <message>
        <source>开启仅音频录制后，会中开启录制，仅录制会议音频，不录制视频画面</source>
        <translation>After enabling this function, only audio is recorded rather than video.</translation>
    </message>
</context>
<context>
    <name>OvRejoinConfDialog</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>检测到您上次异常退出，是否要恢复会议</source>
        <translation>Your last abnormal exit has been detected. Do you want to resume the meeting</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>立即入会</source>
        <translation>Join now</translation>
    </message>
</context>
<context>
    <name>OvSettingsPage</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>我的云会议室</source>
        <translation>My Meeting Room</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>音频</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>视频</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>虚拟背景与美颜</source>
        <translation>Beauty Filter</translation>
    </message>
    <message>
        <source>个人账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>网络与服务器</source>
        <translation>Network and Server</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>OvShareSelectionCell</name>
    <message>
        <source>白板</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>音视频文件</source>
        <translation>Media files</translation>
    </message>
    <message>
        <source>屏幕的部分区域</source>
        <translation>Portion of Screen</translation>
    </message>
    <message>
        <source>其他视频源</source>
        <translation>Other Video</translation>
    </message>
</context>
<context>
    <name>OvShareSelectionWidget</name>
    <message>
        <source>选择共享内容</source>
        <translation>Select Content to Share</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>他人正在共享，发起新共享将替换他人共享，确定继续共享？</source>
        <translation>Someone else is sharing. A new share replaces theirs. Continue sharing?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>共享时采集电脑声音</source>
        <translation>Share computer sound</translation>
    </message>
    <message>
        <source>共享内容时禁止他人批注</source>
        <translation>Forbid others to annotate</translation>
    </message>
    <message>
        <source>隐藏视频小窗口</source>
        <translation>Hide the small video window</translation>
    </message>
    <message>
        <source>优先保障共享视频流畅度</source>
        <translation>Prefer smooth shared video</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Share Start</translation>
    </message>
    <message>
        <source>当前屏幕</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>共享屏幕%1</source>
        <translation>Share Screens%1</translation>
    </message>
    <message>
        <source>建议使用双声道扬声器</source>
        <translation>Suggest Using a Dual-Channel Speaker</translation>
    </message>
    <message>
        <source>检测到您正在使用单声道扬声器，为保证高保真音频分享，需系统支持双声道播放，否则在同时进行共享时采集电脑声音和语音说话时，可能会产生回声。建议使用支持双声道的扬声器，或者关闭共享时采集电脑声音。</source>
        <translation>A mono speaker was detected. High-fidelity audio sharing needs two-channel playback; otherwise capturing the computer sound while you speak may cause an echo. Use a two-channel speaker, or switch off sharing the computer sound.</translation>
    </message>
    <message>
        <source>仍要共享</source>
        <translation>Still to share</translation>
    </message>
    <message>
        <source>发起共享</source>
        <translation>Initiate Content Sharing</translation>
    </message>
</context>
<context>
    <name>OvSimPlePasswordDialog</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>当前密码</source>
        <translation>Old Password</translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation>Incorrect password, please try again. </translation>
    </message>
    <message>
        <source>请输入当前密码</source>
        <translation>Please Input Old Password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation>8-16, uppercase and lowercase letters, numbers, symbols</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirm Password</translation>
    </message>
    <message>
        <source>两次输入不一致，请检查后重新输入</source>
        <translation>Two passwords do not match, Please re-enter</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母和字符组成</source>
        <translation>8-16, uppercase and lowercase letters, numbers, symbols</translation>
    </message>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>8-16, uppercase and lowercase letters, numbers</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation>The password you changed is same as last time, please re-enter password</translation>
    </message>
</context>
<context>
    <name>OvSpeakerBar</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>正在讲话：</source>
        <translation>Speaking:</translation>
    </message>
    <message>
        <source>开启自己的视频</source>
        <translation>Start Video</translation>
    </message>
    <message>
        <source>关闭自己的视频</source>
        <translation>Stop Video</translation>
    </message>
    <message>
        <source>将自己取消静音</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>将自己静音</source>
        <translation>Mute</translation>
    </message>
</context>
<context>
    <name>OvTarnLoginLoadingWidget</name>
    <message>
        <source>正在启动视频会议，请稍等</source>
        <translation>Starting the video conference, please wait</translation>
    </message>
</context>
<context>
    <name>OvTarnLoginWindow</name>
    <message>
        <source>无法识别的登录链接</source>
        <translation>Unrecognized login link</translation>
    </message>
    <message>
        <source>登录失败，错误码：%1</source>
        <translation>Login failed, error code: %1</translation>
    </message>
    <message>
        <source>账号需要修改密码，请修改密码后重新登录</source>
        <translation>The account must change its password; please change it and log in again</translation>
    </message>
</context>
<context>
    <name>OvTextBrowser</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>OvToolBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>OvToolBarController</name>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>取消全屏</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>主持直播</source>
        <translation>Host Live</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>Host Meeting</translation>
    </message>
    <message>
        <source>参会者</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>窗口布局</source>
        <translation>Switch Layout</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>打开摄像头</source>
        <translation>Start Video</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>Stop Video</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>取消静音</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>举手发言</source>
        <translation>Hands Up</translation>
    </message>
    <message>
        <source>取消举手</source>
        <translation>Cancel Hands up</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>挂断</source>
        <translation>Hang Up</translation>
    </message>
    <message>
        <source>关闭字幕</source>
        <translation>End</translation>
    </message>
    <message>
        <source>开启字幕</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>邀请</source>
        <translation>Invitation</translation>
    </message>
    <message>
        <source>关闭转写</source>
        <translation>End</translation>
    </message>
    <message>
        <source>实时转写</source>
        <translation>Transcribe</translation>
    </message>
    <message>
        <source>聊天</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>OvUserAccountSettingsPage</name>
    <message>
        <source>无企业归属</source>
        <translation>No company ownership</translation>
    </message>
    <message>
        <source>账号信息</source>
        <translation>Account </translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>邮箱修改后，需要打开验证邮件进行激活</source>
        <translation>After modifying the email address, you need to open the verification email for activation</translation>
    </message>
    <message>
        <source>未验证</source>
        <translation>Not verified</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings </translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Enterprise </translation>
    </message>
    <message>
        <source>账号安全</source>
        <translation>Account Security </translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>修改后，需重新登录</source>
        <translation>Log in again after modification</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source> 自动登录</source>
        <translation>Auto Login </translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>Exit App</translation>
    </message>
    <message>
        <source>修改头像</source>
        <translation>Change Profile Photo</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Not set </translation>
    </message>
    <message>
        <source>已验证</source>
        <translation>Verified </translation>
    </message>
    <message>
        <source>验证</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>请输入邮箱</source>
        <translation>Please enter your email</translation>
    </message>
    <message>
        <source>当前邮箱%1</source>
        <translation>Current Email %1</translation>
    </message>
    <message>
        <source>新邮箱</source>
        <translation>New Email </translation>
    </message>
    <message>
        <source>设置邮箱</source>
        <translation>Set Email </translation>
    </message>
    <message>
        <source>邮箱格式有误</source>
        <translation>Email format error</translation>
    </message>
    <message>
        <source>修改名称</source>
        <translation>Modify </translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation>Enter name </translation>
    </message>
    <message>
        <source>名称太短，请重新输入</source>
        <translation>Your account name is too short. Please enter again. </translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>Emoji and special symbols are not supported</translation>
    </message>
    <message>
        <source>无法使用该名称，请重新输入</source>
        <translation>Invalid name, please enter again. </translation>
    </message>
    <message>
        <source>邮箱已存在，请重新输入</source>
        <translation>The email address is already in use. Please enter again. </translation>
    </message>
    <message>
        <source>邮件已发送</source>
        <translation>The email has been sent. </translation>
    </message>
    <message>
        <source>点击邮件中的&lt;font color= &apos;%1&apos;&gt;&quot;激活按钮&quot;&lt;/font&gt;，完成邮箱验证</source>
        <translation>Click the &lt;font color= &apos;%1&apos;&gt;&quot;Activate&quot;&lt;/font&gt; button in the email to verify the email address</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>您确定要退出应用吗？</source>
        <translation>Are you sure you want to exit app?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OvVideoSettingsPage</name>
    <message>
        <source>视频输入</source>
        <translation>Video Input</translation>
    </message>
    <message>
        <source>视频镜像</source>
        <translation>Video mirroring</translation>
    </message>
    <message>
        <source>视频降噪</source>
        <translation>Video noise cancellation</translation>
    </message>
    <message>
        <source>强弱光环境调节</source>
        <translation>Light adjust</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>In-Meeting</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off camera when joining</translation>
    </message>
    <message>
        <source>看不到视频?</source>
        <translation>No Video?</translation>
    </message>
    <message>
        <source>故障排查</source>
        <translation>Troubleshoot</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>视频预览</source>
        <translation>Video preview</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Darker</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Lighter</translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation>No camera detected, please check and try again.</translation>
    </message>
    <message>
        <source>摄像头已被其他应用占用，请先关闭其他应用的摄像头</source>
        <translation>The camera is already occupied by another application. Please disable the camera of other applications first.</translation>
    </message>
    <message>
        <source>实时降低视频画面噪声，使画面更清晰</source>
        <translation>Reduce real-time ambient noises for enhanced video meeting.</translation>
    </message>
    <message>
        <source>在会议场景光照不足或过强时，改善视频体验</source>
        <translation>Improve video quality for dimly lit or excessively bright environment.</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>● 请确认你的摄像头已接通并开启。
● 检查视频选项以使用正确的网络摄像头。
● 请确认其他程序没有占用你的摄像头。
● 请换一个USB口连接你的摄像头。
● 重启你的电脑。</source>
        <translation>●Keep camera connected and open.
●Confirm the correct webcam selected.
●Confirm your camera not occupied.
●Connect the camera to USB port.
●Restart your computer.</translation>
    </message>
</context>
<context>
    <name>OvWebView</name>
    <message>
        <source>浏览器打开</source>
        <translation>Open in Browser</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Open Dev Tool</source>
        <translation>Open Dev Tool</translation>
    </message>
    <message>
        <source>Close Dev Tool</source>
        <translation>Close Dev Tool</translation>
    </message>
</context>
<context>
    <name>PassWordDialog</name>
    <message>
        <source>修改密码</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>当前密码</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation>Wrong password. Please retry.</translation>
    </message>
    <message>
        <source>请输入当前密码</source>
        <translation>Please input old password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母和字符组成</source>
        <translation>Password should be 8-16 character long comprised of numbers, uppercase and lowercase letters, and special symbols.</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>两次输入不一致，请检查后重新输入</source>
        <translation>Two passwords do not match, Please re-enter</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation>The password you changed is same as last time, please re-enter password</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>Password should be 8-16 character long comprised of numbers, uppercase and lowercase letters.</translation>
    </message>
</context>
<context>
    <name>PhoneAreaSelect</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ProfileWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>演示用户</source>
        <translation>Demo User</translation>
    </message>
    <message>
        <source>13800000000</source>
        <translation>13800000000</translation>
    </message>
    <message>
        <source>无企业归属</source>
        <translation>No company affiliation</translation>
    </message>
    <message>
        <source>创建企业</source>
        <translation>Create company</translation>
    </message>
    <message>
        <source>下载手机版</source>
        <translation>Download mobile app</translation>
    </message>
    <message>
        <source>支持中心</source>
        <translation>Support centre</translation>
    </message>
</context>
<context>
    <name>ProxyActions</name>
    <message>
        <source>网络问题</source>
        <translation>internet problem</translation>
    </message>
    <message>
        <source>认证方式错误</source>
        <translation>authentication method is wrong</translation>
    </message>
    <message>
        <source>请检查用户名或密码是否正确</source>
        <translation>please check if the username or password is correct</translation>
    </message>
    <message>
        <source>服务器拒绝了请求</source>
        <translation>the server rejected the request</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>connection timed out</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>unknown issues</translation>
    </message>
    <message>
        <source>代理连接测试失败</source>
        <translation>Proxy connection test failed</translation>
    </message>
    <message>
        <source>代理连接测试成功！</source>
        <translation>Proxy connection test succeeded!</translation>
    </message>
</context>
<context>
    <name>ProxyAlert</name>
    <message>
        <source>测试结果</source>
        <translation>Test Results</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>代理连接测试失败，网络问题</source>
        <translation>Proxy connection test failed, network problem</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProxyDialog</name>
    <message>
        <source>正在测试…</source>
        <translation>testing…</translation>
    </message>
    <message>
        <source>代理设置</source>
        <translation>Proxy Settings</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>UDP端口转发</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>SOCKS5代理</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>主机名</source>
        <translation>Host Name</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>同步代理设置失败，请检查浏览器代理设置后重试</source>
        <translation>Failed to synchronize proxy settings. Please check your browser proxy settings and try again</translation>
    </message>
    <message>
        <source>更改代理设置后，客户端会自动重启</source>
        <translation>After changing the proxy settings, the client will restart automatically</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>鉴权认证</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>同步默认浏览器代理</source>
        <translation>Synchronize default browser proxy</translation>
    </message>
    <message>
        <source>不使用代理</source>
        <translation>Do not use proxy</translation>
    </message>
    <message>
        <source>端口号输入错误</source>
        <translation>Port number incorrect </translation>
    </message>
    <message>
        <source>  不使用代理</source>
        <translation>  Do not use proxy</translation>
    </message>
    <message>
        <source>  手动</source>
        <translation>  Manual</translation>
    </message>
    <message>
        <source>  同步默认浏览器代理</source>
        <translation>  Synchronize default browser proxy</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&lt;font color = black&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color = black&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color = blue&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color = blue&gt;%1&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>QuitHintDialog</name>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RePasswordDialog</name>
    <message>
        <source>重置密码</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，重置密码后，才能登录</source>
        <translation>Your organization password policy has been changed, you can only login after resetting the password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>密码必须:</source>
        <translation>Password need:</translation>
    </message>
    <message>
        <source>• 至少为8个字符，最长不超过16个字符</source>
        <translation>At least 8 characters and no more than 16 characters</translation>
    </message>
    <message>
        <source>• 包含数字、大小写字母和符号</source>
        <translation>Contains numbers, uppercase and lowercase letters, and symbols</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>两次密码不一致，请检查后重新输入</source>
        <translation>Two passwords do not match,Please re_enter</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>• 包含数字、大小写字母</source>
        <translation>Contains numbers, uppercase and lowercase letters</translation>
    </message>
    <message>
        <source>请修改初始密码</source>
        <translation>Please change your initial password.</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation>The password you changed is same as last time, please re-enter password</translation>
    </message>
    <message>
        <source>密码必须由8-16位数字、大小写字母和字符组成</source>
        <translation>Password must consist of 8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>密码必须由8~16位数字、大小写字母组成</source>
        <translation>Password must consist of 8-16 digits, uppercase and lowercase letters.</translation>
    </message>
</context>
<context>
    <name>RecordPresenter</name>
    <message>
        <source>MM月dd日_HH:mm</source>
        <translation>MM-dd_HH:mm</translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation>Local Recording</translation>
    </message>
    <message>
        <source>本地录制文件保存地址</source>
        <translation>Save recording files to</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>只录制主会场或者发言者画面（一路）</source>
        <translation>Record the main venue or the speaker only (one stream)</translation>
    </message>
    <message>
        <source>自动多画面录制（多路）</source>
        <translation>Record several pictures automatically (several streams)</translation>
    </message>
    <message>
        <source>所见即所录</source>
        <translation>Record what you see</translation>
    </message>
    <message>
        <source>云端录制</source>
        <translation>Cloud Recording</translation>
    </message>
    <message>
        <source>录制分辨率：</source>
        <translation>Recording resolution:</translation>
    </message>
    <message>
        <source>只录制主会场或发言者画面</source>
        <translation>Record main venue or speaker only</translation>
    </message>
    <message>
        <source>录制视频中叠加终端名称</source>
        <translation>Overlay terminal name during recording</translation>
    </message>
    <message>
        <source>允许多路录制</source>
        <translation>Allow multi-channel recording</translation>
    </message>
    <message>
        <source>所有入会终端声音单独录制</source>
        <translation>Record the audio of each terminal separately</translation>
    </message>
    <message>
        <source>所有入会终端单独录制</source>
        <translation>Record each terminal separately</translation>
    </message>
    <message>
        <source>强制录制</source>
        <translation>Forced recording</translation>
    </message>
    <message>
        <source>录制自动生成会议纪要</source>
        <translation>Generate meeting minutes automatically</translation>
    </message>
    <message>
        <source>仅音频录制</source>
        <translation>Record meeting audio only</translation>
    </message>
    <message>
        <source>开启仅音频录制后，会中开启录制，仅录制会议音频，不录制视频画面</source>
        <translation>After enabling this function, only audio is recorded rather than video.</translation>
    </message>
</context>
<context>
    <name>RecordView</name>
    <message>
        <source>会议录制中，离开会议后是否停止录制</source>
        <translation>The meeting is recording. Do you want to stop recording when you leave the meeting? </translation>
    </message>
    <message>
        <source>暂不退会</source>
        <translation>Not Leave</translation>
    </message>
    <message>
        <source>停止录制并退会</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>继续录制并退会</source>
        <translation>Continue Recording</translation>
    </message>
    <message>
        <source>该会议室已开启仅音频录制</source>
        <translation>The meeting room has enabled the audio recording only</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>function</translation>
    </message>
    <message>
        <source>，如需同时录制视频，请前往客户端&quot;设置 - 录制&quot;修改。</source>
        <translation>,if you need to record a video at the same time, please select Settings -&gt; Record on the client to modify it.</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>仅音频录制中</source>
        <translation>Recording audio only </translation>
    </message>
</context>
<context>
    <name>RecordingSelectionMenu</name>
    <message>
        <source>本地录制</source>
        <translation>Local Recording</translation>
    </message>
    <message>
        <source>云端录制</source>
        <translation>Cloud Recording</translation>
    </message>
    <message>
        <source>停止本地录制</source>
        <translation>Stop Local Recording</translation>
    </message>
    <message>
        <source>停止云端录制</source>
        <translation>Stop Cloud Recording</translation>
    </message>
    <message>
        <source>远端云录制中</source>
        <translation>In Cloud Recording</translation>
    </message>
</context>
<context>
    <name>RegisterWithPhone</name>
    <message>
        <source>验证手机号码</source>
        <translation>Verify Phone Number</translation>
    </message>
    <message>
        <source>输入手机号</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>输入验证码</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>验证</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>已有账号，</source>
        <translation>Have an account? </translation>
    </message>
    <message>
        <source>登录入会</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>点击验证即表示同意</source>
        <translation>By verifying you agree to the </translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>Service Agreement</translation>
    </message>
    <message>
        <source>和</source>
        <translation> and </translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Send code</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation>Please enter a valid mobile number</translation>
    </message>
    <message>
        <source>s后重新发送</source>
        <translation>s to resend</translation>
    </message>
</context>
<context>
    <name>RookSdkAdaptor</name>
    <message>
        <source>错误提示</source>
        <translation>Error </translation>
    </message>
    <message>
        <source>视频会议内部文件异常。请先卸载客户端，然后重新下载并安装</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>錯誤提示</source>
        <translation>Error </translation>
    </message>
    <message>
        <source>視頻會議內部文件異常。請先卸載客戶端，然後重新下載並安裝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The internal file of Video Conference is abnormal.Please uninstall the client first, then download and install it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>昨天</source>
        <translation>Yesterday</translation>
    </message>
</context>
<context>
    <name>ScheduleMeetingDialog</name>
    <message>
        <source>时间     </source>
        <translation>Time     </translation>
    </message>
    <message>
        <source>主题     </source>
        <translation>Topic     </translation>
    </message>
    <message>
        <source>发起人    </source>
        <translation>Organizer    </translation>
    </message>
    <message>
        <source>会议提醒</source>
        <translation>Meeting Reminder</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>您有一个会议即将召开</source>
        <translation>You have an upcoming meeting</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>See Detail</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join a Meeting</translation>
    </message>
</context>
<context>
    <name>ServerConfigDialog</name>
    <message>
        <source>设置服务器</source>
        <translation>Server Settings</translation>
    </message>
    <message>
        <source>请输入服务器地址</source>
        <translation>Enter the server address</translation>
    </message>
    <message>
        <source>服务器地址:</source>
        <translation>Server address:</translation>
    </message>
    <message>
        <source>HTTP端口:</source>
        <translation>HTTP port:</translation>
    </message>
    <message>
        <source>HTTPS端口:</source>
        <translation>HTTPS port:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation>Invalid server address: enter a valid address or IP</translation>
    </message>
    <message>
        <source>端口号输入错误</source>
        <translation>Incorrect port number</translation>
    </message>
</context>
<context>
    <name>ShareConfidentialityTipsWidget</name>
    <message>
        <source>安全提醒</source>
        <translation>Safety alert</translation>
    </message>
    <message>
        <source>青禾云会提醒您，请不要在“共享屏幕”的情况下，进行涉及财务转账的操作。</source>
        <translation>Please do not make money transfers while your screen is shared.</translation>
    </message>
    <message>
        <source>警惕不法分子仿冒公检法、校园借贷和客服等使用“共享屏幕”功能进行诈骗。</source>
        <translation>Beware of fraudsters posing as police, courts, campus lenders or customer service who use screen sharing to cheat.</translation>
    </message>
    <message>
        <source>知道了(%1s)</source>
        <translation>Know (%1s)</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Know</translation>
    </message>
</context>
<context>
    <name>ShareMediaPlayer</name>
    <message>
        <source>添加文件</source>
        <translation>Add files</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>Play mode</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>Clear the list</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>收起列表</source>
        <translation>Hide the list</translation>
    </message>
    <message>
        <source>个本地文件</source>
        <translation> local files </translation>
    </message>
    <message>
        <source>展开列表</source>
        <translation>Show the list</translation>
    </message>
</context>
<context>
    <name>ShareMoreWidget</name>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>挂断</source>
        <translation>Hang</translation>
    </message>
</context>
<context>
    <name>ShareOtherSourceSelect</name>
    <message>
        <source>网络视频设备</source>
        <translation>Network video device</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>视频输入</source>
        <translation>Video Input</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入正确的网络视频设备地址</source>
        <translation>Enter a valid address of the network video device</translation>
    </message>
</context>
<context>
    <name>ShareOtherSourceVideo</name>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>共享视频流</source>
        <translation>Share video stream</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ShareScreenPage</name>
    <message>
        <source>共享屏幕</source>
        <translation>Share screen</translation>
    </message>
    <message>
        <source>本地或会议中共享屏幕，无音视频入会</source>
        <translation>Share the screen locally or in a meeting; join without audio and video</translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation>Start sharing</translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation>Enter meeting ID or terminal ID</translation>
    </message>
    <message>
        <source>暂不支持与手机号共享桌面,请重新输入云会议室号或终端号</source>
        <translation>Sharing the desktop with a mobile number is not supported yet, enter a cloud meeting room number or endpoint number again</translation>
    </message>
    <message>
        <source>暂不支持与特服号共享桌面，请重新输入云会议号或终端号</source>
        <translation>Sharing the desktop with a special service number is not supported yet, enter a cloud meeting number or endpoint number again</translation>
    </message>
</context>
<context>
    <name>ShareScreen_SuspendedWindow</name>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>返回会议</source>
        <translation>Back to the meeting</translation>
    </message>
</context>
<context>
    <name>ShareToolbar</name>
    <message>
        <source>收起</source>
        <translation>Collapse</translation>
    </message>
</context>
<context>
    <name>ShareToolbarButton</name>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>参会者</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>新的共享</source>
        <translation>New</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>Stop Video</translation>
    </message>
    <message>
        <source>开启摄像头</source>
        <translation>Start Video</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>取消静音</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>举手发言</source>
        <translation>Hands Up</translation>
    </message>
    <message>
        <source>取消举手</source>
        <translation>Cancel Hands up</translation>
    </message>
    <message>
        <source>结束发言</source>
        <translation>End Speech</translation>
    </message>
    <message>
        <source>暂停共享</source>
        <translation>Share Pause</translation>
    </message>
    <message>
        <source>继续共享</source>
        <translation>Share Resume</translation>
    </message>
    <message>
        <source>结束共享</source>
        <translation>Share Stop</translation>
    </message>
    <message>
        <source>聊天</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>ShareToolbarInfoWidget</name>
    <message>
        <source>您的屏幕共享已暂停</source>
        <translation>Share Paused</translation>
    </message>
</context>
<context>
    <name>SimPlePasswordDialog</name>
    <message>
        <source>修改密码</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>当前密码</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation>Wrong password. Please retry</translation>
    </message>
    <message>
        <source>请输入当前密码</source>
        <translation>Please input old password</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>两次输入不一致，请检查后重新输入</source>
        <translation>Two passwords do not match, Please re-enter</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation>The password you changed is same as last time, please re-enter password</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>8-16 digits, uppercase and lowercase letters, and characters</translation>
    </message>
</context>
<context>
    <name>StartMeetingPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>发起会议</source>
        <translation>Start meeting</translation>
    </message>
    <message>
        <source>您的个人专属会议室, 随时邀请他人召开多方视频会议</source>
        <translation>Your personal meeting room, ready to invite others to a multi-party video meeting</translation>
    </message>
    <message>
        <source>已设置入会密码</source>
        <translation>A meeting password has been set</translation>
    </message>
    <message>
        <source>开始会议</source>
        <translation>Start a meeting</translation>
    </message>
    <message>
        <source>微信邀请</source>
        <translation>Invite via WeChat</translation>
    </message>
    <message>
        <source>复制入会链接</source>
        <translation>Copy the join link</translation>
    </message>
    <message>
        <source>复制邀请文本</source>
        <translation>Copy invitation</translation>
    </message>
    <message>
        <source>未设置入会密码</source>
        <translation>The meeting password is not set</translation>
    </message>
</context>
<context>
    <name>SuspendWaitRoomWidget</name>
    <message>
        <source>等待入会</source>
        <translation>Onhold</translation>
    </message>
    <message>
        <source>主持人稍后邀请您入会</source>
        <translation>The meeting host will let you in soon</translation>
    </message>
</context>
<context>
    <name>ThirdLoginWindow</name>
    <message>
        <source>其他账号登录</source>
        <translation>Login with SSO</translation>
    </message>
    <message>
        <source>企业的域名</source>
        <translation>Company domain name</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>使用认证机构登录</source>
        <translation>Use certification authorit to login</translation>
    </message>
    <message>
        <source>使用SSO登录</source>
        <translation>SSO Login</translation>
    </message>
    <message>
        <source>企业域名不存在，请重新输入</source>
        <translation>Invalid domain name, please try again</translation>
    </message>
    <message>
        <source>记住企业域名</source>
        <translation>Remember this</translation>
    </message>
    <message>
        <source>查找我的企业域名</source>
        <translation>Go search</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>第三方登录</source>
        <translation>Use certification authorit to login</translation>
    </message>
    <message>
        <source>请选择认证机构</source>
        <translation>Authentication Company</translation>
    </message>
    <message>
        <source>SSO登录</source>
        <translation>SSO Login</translation>
    </message>
    <message>
        <source>请输入您企业的电子邮件</source>
        <translation>Please enter your business email address</translation>
    </message>
    <message>
        <source>搜索企业域名</source>
        <translation>Search company domain name</translation>
    </message>
    <message>
        <source>未找到匹配域名</source>
        <translation>Domain name not found</translation>
    </message>
</context>
<context>
    <name>TranslatePassView</name>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
</context>
<context>
    <name>TranslationDialog</name>
    <message>
        <source>同声传译</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>关闭翻译通道</source>
        <translation>Turn off translation channel</translation>
    </message>
    <message>
        <source>关闭原音</source>
        <translation>Turn off original sound</translation>
    </message>
    <message>
        <source>开启原音</source>
        <translation>Turn on original sound</translation>
    </message>
    <message>
        <source>请选择翻译语言通道</source>
        <translation>Please select a translation language channel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TranslatorDialog</name>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>同声传译</source>
        <translation>Interpretation</translation>
    </message>
    <message>
        <source>管理员已经指定您为传译员</source>
        <translation>The administrator has designated you as an interpreter</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>检查升级</source>
        <translation>Check upgrades</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>Software Version: </translation>
    </message>
    <message>
        <source>您的应用已是新版本</source>
        <translation>Your app is already a new version</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>检测到新版本</source>
        <translation>New version detected</translation>
    </message>
    <message>
        <source>稍后提示</source>
        <translation>Prompt Later</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>您当前版本过低，请安装新版本</source>
        <translation>Current version is too low, please install a newer version.</translation>
    </message>
    <message>
        <source>下载中...</source>
        <translation>downloading...</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>download completed</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download Failed</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Ignore</translation>
    </message>
</context>
<context>
    <name>VideoCell</name>
    <message>
        <source>共享内容请求中...</source>
        <translation>Shared content request in progress</translation>
    </message>
    <message>
        <source>视频请求中...</source>
        <translation>Video is requesting...</translation>
    </message>
    <message>
        <source>正在共享音频文件</source>
        <translation>Sharing audio file</translation>
    </message>
    <message>
        <source>正在接听手机电话</source>
        <translation>Answering a mobile phone call</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>The picture could not be saved</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>视频输入</source>
        <translation>Video Input</translation>
    </message>
    <message>
        <source>视频镜像</source>
        <translation>Video mirroring</translation>
    </message>
    <message>
        <source>视频降噪</source>
        <translation>Video noise cancellation</translation>
    </message>
    <message>
        <source>强弱光环境调节</source>
        <translation>Light adjust</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Turn off camera when joining</translation>
    </message>
    <message>
        <source>看不到视频?</source>
        <translation>No Video?</translation>
    </message>
    <message>
        <source>点击进行故障排查</source>
        <translation>Click to troubleshoot</translation>
    </message>
    <message>
        <source>专业调试模式</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation>No camera detected. Please plug one in and try again</translation>
    </message>
    <message>
        <source>摄像头已被其他应用占用，请先关闭其他应用的摄像头</source>
        <translation>The camera is in use by another application. Please close the camera in that application first</translation>
    </message>
    <message>
        <source>实时降低视频画面噪声，使画面更清晰</source>
        <translation>Reduce real-time ambient noises for enhanced video meeting.</translation>
    </message>
    <message>
        <source>在会议场景光照不足或过强时，改善视频体验</source>
        <translation>Improve video quality for dimly lit or excessively bright environment.</translation>
    </message>
    <message>
        <source>● 请确认你的摄像头已接通并开启。</source>
        <translation>● Make sure your camera is connected and turned on.</translation>
    </message>
    <message>
        <source>● 检查视频选项以使用正确的网络摄像头。</source>
        <translation>● Check the video options to use the right webcam.</translation>
    </message>
    <message>
        <source>● 请确认其他程序没有占用你的摄像头。</source>
        <translation>● Make sure no other program is using your camera.</translation>
    </message>
    <message>
        <source>● 请换一个USB口连接你的摄像头。</source>
        <translation>● Connect your camera to another USB port.</translation>
    </message>
    <message>
        <source>● 重启你的电脑。</source>
        <translation>● Restart your computer.</translation>
    </message>
</context>
<context>
    <name>VirtualBackgroundItem</name>
    <message>
        <source>添加图片</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>背景虚化</source>
        <translation>Blur</translation>
    </message>
</context>
<context>
    <name>WaitingRoomBubbleView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>人在等候室</source>
        <translation>in the waiting room</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Never prompt</translation>
    </message>
    <message>
        <source>查看等候室</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>WebLoadFailView</name>
    <message>
        <source>页面加载失败</source>
        <translation>Page failed to load</translation>
    </message>
    <message>
        <source>别紧张，请刷新或退出重试</source>
        <translation>Don&apos;t worry, please refresh or exit and try again</translation>
    </message>
    <message>
        <source>刷新中...</source>
        <translation>Refreshing...</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>annotation_toolbar_save</name>
    <message>
        <source>浏览文件夹</source>
        <translation>Browse Folder</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>请选择您需要的目的文件夹：</source>
        <translation>Please select a folder:</translation>
    </message>
    <message>
        <source>若要查看子文件夹，请单击文件夹旁边的符号。</source>
        <translation>To view subfolders, click the symbol next to the folder.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>The folder could not be created</translation>
    </message>
</context>
<context>
    <name>annotationdelegate</name>
    <message>
        <source>图片保存失败</source>
        <translation>The picture could not be saved</translation>
    </message>
</context>
<context>
    <name>confJoinWechatDialog</name>
    <message>
        <source>微信邀请</source>
        <translation>Invite via WeChat</translation>
    </message>
    <message>
        <source>微信扫描二维码，邀请朋友一键入会</source>
        <translation>Scan the QR code with WeChat to invite friends to join with one tap</translation>
    </message>
</context>
<context>
    <name>info_show</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>会议信息</source>
        <translation>Meeting information</translation>
    </message>
    <message>
        <source>会议号：</source>
        <translation>Meeting ID:</translation>
    </message>
    <message>
        <source>复制会议号</source>
        <translation>Copy meeting ID</translation>
    </message>
    <message>
        <source>会议密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>会议链接：</source>
        <translation>Meeting link:</translation>
    </message>
    <message>
        <source>复制会议链接</source>
        <translation>Copy meeting link</translation>
    </message>
    <message>
        <source>云会议号已复制到剪贴板中</source>
        <translation>Meeting ID copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>joinmeetingwithurl</name>
    <message>
        <source>加入会议</source>
        <translation>Join Meeting</translation>
    </message>
    <message>
        <source>输入终端号/会议号</source>
        <translation>Terminal or meeting number</translation>
    </message>
    <message>
        <source>会议中显示的名字</source>
        <translation>Name shown in the meeting</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>Camera off</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>Mute on join</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Sign Out</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>无效的号码，请重新输入</source>
        <translation>Invalid number, please enter again</translation>
    </message>
    <message>
        <source>会议密码错误，请重新输入</source>
        <translation>Wrong meeting password, please enter again</translation>
    </message>
    <message>
        <source>您确定要退出登录吗？</source>
        <translation>Are you sure you want to sign out?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>livePlayerWideget</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>paint_toolbar_color</name>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>黑色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
</context>
<context>
    <name>paint_toolbar_notice</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>青禾云会</source>
        <translation>Qinghe Meeting</translation>
    </message>
    <message>
        <source>关闭白板</source>
        <translation>Close whiteboard</translation>
    </message>
    <message>
        <source>关闭白板将会使通话中的所有人退出白板功能</source>
        <translation>Closing the whiteboard ends it for everyone in the call</translation>
    </message>
    <message>
        <source>您没有权限关闭白板</source>
        <translation>You have no permission to close the whiteboard</translation>
    </message>
    <message>
        <source>清除白板</source>
        <translation>Clear whiteboard</translation>
    </message>
    <message>
        <source>    确定清除白板中的所有内容？</source>
        <translation>Clear everything on the whiteboard?</translation>
    </message>
    <message>
        <source>清除提示</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>您将清除所有人的标注内容，请确认是否继续？</source>
        <translation>You will clear everyone&apos;s annotations. Continue?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>privacyNotice</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>服务协议和隐私政策</source>
        <translation>Service Agreement and Privacy Policy</translation>
    </message>
    <message>
        <source>同意 </source>
        <translation> Agree</translation>
    </message>
    <message>
        <source>暂不使用</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>感谢您信任并使用青禾云会！我们非常重视您的隐私保护和个人信息保护，特别提示您阅读并充分理解“服务协议”和“隐私政策”各条款。</source>
        <translation>Thank you for trusting and using 青禾云会! We take the protection of your privacy and personal information seriously, and ask you to read and fully understand the terms of the &quot;Service Agreement&quot; and the &quot;Privacy Policy&quot;.</translation>
    </message>
    <message>
        <source>我们会严格按照法律规定存储和使用您的个人信息，未经您同意，我们不会提供给任何第三方进行使用。我们会采用业界领先的安全措施保护您的个人信息安全。 您可以阅读</source>
        <translation>We will store and use your personal information in strict accordance with the laws, and we will not give it to any third party for use without your consent. We protect your personal information with industry-leading security measures. You can read the </translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>Service Agreement </translation>
    </message>
    <message>
        <source>和</source>
        <translation>and </translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>Privacy Policy </translation>
    </message>
    <message>
        <source>了解详细信息。如您同意，请点击“同意”开始接受我们的服务。</source>
        <translation>for more information and click Agree to start using our services.</translation>
    </message>
</context>
<context>
    <name>recordFinishNotice</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>录制完成，录制视频已保存到云会议室管理员的文件夹中</source>
        <translation>Recording completed, recorded video has been saved to the folder of the meeting room administrator</translation>
    </message>
</context>
<context>
    <name>upgrade_detail_dialog</name>
    <message>
        <source>下载完成</source>
        <translation>download completed</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>Software Version: </translation>
    </message>
    <message>
        <source>新版本</source>
        <translation>New Version</translation>
    </message>
    <message>
        <source>稍后提示</source>
        <translation>Prompt Later</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>下载中...</source>
        <translation>downloading...</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>Download Failed</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>检查升级</source>
        <translation>Check upgrades</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>version number</translation>
    </message>
</context>
<context>
    <name>whiteboard</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭白板</source>
        <translation>Close whiteboard</translation>
    </message>
    <message>
        <source>正在分享白板</source>
        <translation>is sharing a whiteboard</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation>The picture could not be saved</translation>
    </message>
</context>
<context>
    <name>whiteboard_tool</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>铅笔</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>擦除</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
</TS>
