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
    <name>CompereWindow</name>
    <message>
        <source>会议控制</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorCodeHelper</name>
    <message>
        <source>无效的号码，请重新输入</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>KickoutDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation>Your login authentication has expired. Please login again</translation>
    </message>
    <message>
        <source>您的账号已在其他设备登录，如非本人操作，建议尽快修改密码</source>
        <translation>Your account has signed in on another device. If this was not you, change your password soon</translation>
    </message>
    <message>
        <source>网络异常，请稍后重试</source>
        <translation>Network exception, please try again later</translation>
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
</context>
<context>
    <name>MeetingWindow</name>
    <message>
        <source>会议中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议已结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation type="unfinished"></translation>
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
    <name>OvHomeAvaterWidget</name>
    <message>
        <source>个人账号</source>
        <translation>Personal Account</translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>Exit App</translation>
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
        <source>会议号</source>
        <translation>Meeting ID</translation>
    </message>
    <message>
        <source>您的名称</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送验证码信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先同意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>和</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvLoginPresenter</name>
    <message>
        <source>无法识别的登录链接</source>
        <translation>Unrecognized login link</translation>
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
        <translation type="unfinished"></translation>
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
</TS>
