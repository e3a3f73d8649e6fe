<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>OvApplication</name>
    <message>
        <source>请在岚桥启动视频会议</source>
        <translation>請在嵐橋啟動視訊會議</translation>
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
        <translation>關閉硬體加速</translation>
    </message>
    <message>
        <source>开启硬件加速</source>
        <translation>開啟硬體加速</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>使用GPU硬件加速，将节省CPU使用率，但部分机型可能存在适配问题。确认是否 关闭 该功能？确认后程序将自动关闭，需手动重启。</source>
        <translation>使用GPU硬體加速，將節省CPU使用率，但部分機型可能存在適配問題。確認是否 關閉 該功能？確認後程式將自動關閉，需手動重啟。</translation>
    </message>
    <message>
        <source>使用GPU硬件加速，将节省CPU使用率，但部分机型可能存在适配问题。确认是否 开启 该功能？确认后程序将自动关闭，需手动重启。</source>
        <translation>使用GPU硬體加速，將節省CPU使用率，但部分機型可能存在適配問題。確認是否 開啟 該功能？確認後程式將自動關閉，需手動重啟。</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>OvLeftCircualButton</name>
    <message>
        <source>全部会议</source>
        <translation>全部會議</translation>
    </message>
</context>
<context>
    <name>OvLineEdit</name>
    <message>
        <source>密码由8-16位数字、大小写字母和字符组成</source>
        <translation>密碼由8-16位數字、大小寫字母和字元組成</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>密碼由8-16位數字、大小寫字母組成</translation>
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
        <translation>正在啟動…</translation>
    </message>
    <message>
        <source>正在登录…</source>
        <translation>正在登入…</translation>
    </message>
</context>
<context>
    <name>RookSdkAdaptor</name>
    <message>
        <source>错误提示</source>
        <translation>錯誤提示</translation>
    </message>
    <message>
        <source>视频会议内部文件异常。请先卸载客户端，然后重新下载并安装</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>錯誤提示</source>
        <translation>錯誤提示</translation>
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
