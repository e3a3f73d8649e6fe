<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <name>OvMenuItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
</context>
<context>
    <name>OvLoginPresenter</name>
    <message>
        <source>无法识别的登录链接</source>
        <translation>Unrecognized login link</translation>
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
    <name>WebLoadFailView</name>
    <message>
        <source>页面加载失败</source>
        <translation>Page failed to load</translation>
    </message>
    <message>
        <source>别紧张，请刷新或退出重试</source>
        <translation>Don't worry, please refresh or exit and try again</translation>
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
</TS>
