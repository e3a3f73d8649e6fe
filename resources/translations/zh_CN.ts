<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BaseTitleBar</name>
    <message>
        <source>最小化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CellState</name>
    <message>
        <source>正在接听手机电话</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvApplicationObserver</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文（简体）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文（繁體）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭硬件加速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启硬件加速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用GPU硬件加速，将节省CPU使用率，但部分机型可能存在适配问题。确认是否 关闭 该功能？确认后程序将自动关闭，需手动重启。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用GPU硬件加速，将节省CPU使用率，但部分机型可能存在适配问题。确认是否 开启 该功能？确认后程序将自动关闭，需手动重启。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvLeftCircualButton</name>
    <message>
        <source>全部会议</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvLineEdit</name>
    <message>
        <source>密码由8-16位数字、大小写字母和字符组成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvLoginModel</name>
    <message>
        <source>【启动异常，请确认以下内容】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、岚桥网络是否正常。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、岚桥和视频会议插件是否最新版本。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如以上都正常，请通过汀讯联系管理员：视频会议运维1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名或密码不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如果忘记密码，请点击“忘记密码”找回密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录超时，请检查您的网络或者本机防火墙配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法连接服务器，请稍后重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvLoginPresenter</name>
    <message>
        <source>无法识别的登录链接</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvMenuItem</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvTarnLoginLoadingWidget</name>
    <message>
        <source>正在启动视频会议，请稍等</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvTarnLoginWindow</name>
    <message>
        <source>无法识别的登录链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录失败，错误码：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账号需要修改密码，请修改密码后重新登录</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvWebView</name>
    <message>
        <source>浏览器打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Dev Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Dev Tool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordPresenter</name>
    <message>
        <source>MM月dd日_HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordView</name>
    <message>
        <source>会议录制中，离开会议后是否停止录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不退会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止录制并退会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>继续录制并退会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该会议室已开启仅音频录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，如需同时录制视频，请前往客户端&quot;设置 - 录制&quot;修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅音频录制中</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingSelectionMenu</name>
    <message>
        <source>本地录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云端录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止本地录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止云端录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远端云录制中</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RookSdkAdaptor</name>
    <message>
        <source>错误提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频会议内部文件异常。请先卸载客户端，然后重新下载并安装</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>錯誤提示</source>
        <translation type="unfinished"></translation>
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
    <name>VideoCell</name>
    <message>
        <source>共享内容请求中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频请求中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在共享音频文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在接听手机电话</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebLoadFailView</name>
    <message>
        <source>页面加载失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>别紧张，请刷新或退出重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
