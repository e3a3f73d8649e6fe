<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BaseTitleBar</name>
    <message>
        <source>最小化</source>
        <translation type="unfinished">最小化</translation>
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
        <translation>正在接聽手機電話</translation>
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
        <translation type="unfinished">使用者名稱或密碼不正確</translation>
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
        <translation type="unfinished">無法連線伺服器，請稍後重試</translation>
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
    <name>OvLoginModel</name>
    <message>
        <source>【启动异常，请确认以下内容】</source>
        <translation>【啟動異常，請確認以下內容】</translation>
    </message>
    <message>
        <source>1、岚桥网络是否正常。</source>
        <translation>1、嵐橋網路是否正常。</translation>
    </message>
    <message>
        <source>2、岚桥和视频会议插件是否最新版本。</source>
        <translation>2、嵐橋和視訊會議外掛程式是否為最新版本。</translation>
    </message>
    <message>
        <source>如以上都正常，请通过汀讯联系管理员：视频会议运维1 </source>
        <translation>如以上都正常，請透過汀訊聯絡管理員：視訊會議運維1 </translation>
    </message>
    <message>
        <source>用户名或密码不正确</source>
        <translation>使用者名稱或密碼不正確</translation>
    </message>
    <message>
        <source>如果忘记密码，请点击“忘记密码”找回密码</source>
        <translation>如果忘記密碼，請點擊「忘記密碼」找回密碼</translation>
    </message>
    <message>
        <source>登录超时，请检查您的网络或者本机防火墙配置</source>
        <translation>登入逾時，請檢查您的網路或本機防火牆設定</translation>
    </message>
    <message>
        <source>无法连接服务器，请稍后重试</source>
        <translation>無法連線伺服器，請稍後重試</translation>
    </message>
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation>您的登入認證已經失效，請重新登入</translation>
    </message>
</context>
<context>
    <name>OvLoginPresenter</name>
    <message>
        <source>无法识别的登录链接</source>
        <translation>無法識別的登入連結</translation>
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
    <name>OvTarnLoginLoadingWidget</name>
    <message>
        <source>正在启动视频会议，请稍等</source>
        <translation>正在啟動視訊會議，請稍候</translation>
    </message>
</context>
<context>
    <name>OvTarnLoginWindow</name>
    <message>
        <source>无法识别的登录链接</source>
        <translation>無法識別的登入連結</translation>
    </message>
    <message>
        <source>登录失败，错误码：%1</source>
        <translation>登入失敗，錯誤碼：%1</translation>
    </message>
    <message>
        <source>账号需要修改密码，请修改密码后重新登录</source>
        <translation>帳號需要修改密碼，請修改密碼後重新登入</translation>
    </message>
</context>
<context>
    <name>OvWebView</name>
    <message>
        <source>浏览器打开</source>
        <translation>瀏覽器打開</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>重新整理</translation>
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
    <name>RecordPresenter</name>
    <message>
        <source>MM月dd日_HH:mm</source>
        <translation>MM月dd日_HH:mm</translation>
    </message>
</context>
<context>
    <name>RecordView</name>
    <message>
        <source>会议录制中，离开会议后是否停止录制</source>
        <translation>會議錄製中，離開會議后是否停止錄製</translation>
    </message>
    <message>
        <source>暂不退会</source>
        <translation>暫不退會</translation>
    </message>
    <message>
        <source>停止录制并退会</source>
        <translation>停止錄製並退會</translation>
    </message>
    <message>
        <source>继续录制并退会</source>
        <translation>繼續錄製並退會</translation>
    </message>
    <message>
        <source>该会议室已开启仅音频录制</source>
        <translation>該會議室已開啟僅音頻錄製</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>，如需同时录制视频，请前往客户端&quot;设置 - 录制&quot;修改。</source>
        <translation>，如需同時錄製視頻，請前往客戶端&quot;設置 - 錄製&quot;修改</translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>仅音频录制中</source>
        <translation>僅音頻錄製中</translation>
    </message>
</context>
<context>
    <name>RecordingSelectionMenu</name>
    <message>
        <source>本地录制</source>
        <translation>本地錄製</translation>
    </message>
    <message>
        <source>云端录制</source>
        <translation>雲端錄製</translation>
    </message>
    <message>
        <source>停止本地录制</source>
        <translation>停止本地錄製</translation>
    </message>
    <message>
        <source>停止云端录制</source>
        <translation>停止雲端錄製</translation>
    </message>
    <message>
        <source>远端云录制中</source>
        <translation>遠端雲錄製中</translation>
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
    <message>
        <source>昨天</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoCell</name>
    <message>
        <source>共享内容请求中...</source>
        <translation>共享內容請求中...</translation>
    </message>
    <message>
        <source>视频请求中...</source>
        <translation>視頻請求中...</translation>
    </message>
    <message>
        <source>正在共享音频文件</source>
        <translation>正在共享音頻文件</translation>
    </message>
    <message>
        <source>正在接听手机电话</source>
        <translation>正在接聽手機電話</translation>
    </message>
</context>
<context>
    <name>WebLoadFailView</name>
    <message>
        <source>页面加载失败</source>
        <translation>頁面載入失敗</translation>
    </message>
    <message>
        <source>别紧张，请刷新或退出重试</source>
        <translation>別緊張，請重新整理或退出重試</translation>
    </message>
    <message>
        <source>刷新中...</source>
        <translation>重新整理中...</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>重新整理</translation>
    </message>
</context>
</TS>
