<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <name>OvTarnLoginWindow</name>
    <message>
        <source>正在启动…</source>
        <translation>Starting…</translation>
    </message>
    <message>
        <source>正在登录…</source>
        <translation>Signing in…</translation>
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
</TS>
