<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ACEStatisticsDialog</name>
    <message>
        <source>Aec 调试开关窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>调试开关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>调试AEC用户须知:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.本窗口作为音频调试使用;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.打开调试开关之后，将会在通话过程中生成调试文件（保存路径：%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.本文件不会自动上传；如果用户有音频方面问题，可以打开调试开关进行通话，通话结束之后把调试文件发送给青禾科技的研发人员；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.APP关闭之后，调试开关自动关闭，无需用户再次打开调试窗口关闭调试。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIVideoSetting</name>
    <message>
        <source>该会议不支持虚拟背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加失败，图片最小支持160*160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片尺寸大于10M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加失败，文件可能已经损坏或编码格式暂不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景图片删除后需重新上传，确定删除此图片？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>上传16:9比例图片效果最佳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用虚拟形象时背景虚化不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用虚拟形象时美颜效果不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用虚拟形象时滤镜效果不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>虚拟背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>美颜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滤镜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>虚拟形象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>我看自己</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>他人看我</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation type="unfinished">未检测到可用摄像头，请插入后重试</translation>
    </message>
    <message>
        <source>摄像头已被其他应用占用，请先关闭其他应用的摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 视频镜像</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AVDefaultGuideDialog</name>
    <message>
        <source>入会时关闭摄像头/麦克风</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您可以进入设置 &gt; 视频/音频，配置入会时默认关闭摄像头和麦克风</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation type="unfinished">前往设置</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>版本: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation type="unfinished">《服务协议》</translation>
    </message>
    <message>
        <source>和</source>
        <translation type="unfinished">和</translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>企业名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished">关于</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation type="unfinished">版本号</translation>
    </message>
    <message>
        <source>Copyright © 2024 Velmora. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测升级中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下载中: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutSettingsPage</name>
    <message>
        <source>检测升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查升级中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation type="unfinished">《服务协议》</translation>
    </message>
    <message>
        <source>和</source>
        <translation type="unfinished">和</translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>企业名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2024 Velmora. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本号: </source>
        <translation type="unfinished"></translation>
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
        <translation>鼠标</translation>
    </message>
    <message>
        <source>铅笔</source>
        <translation>铅笔</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>擦除</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AnswerFinishedWidget</name>
    <message>
        <source>答案提交成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请等待主持人公布答题结果</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplyRequesetDetailDialog</name>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>申请发言</source>
        <translation>申请发言</translation>
    </message>
    <message>
        <source>在会议控制页面中同意或拒绝发言申请</source>
        <translation>在会议控制页面中同意或拒绝发言申请</translation>
    </message>
    <message>
        <source>打开会议控制页面</source>
        <translation>打开会议控制页面</translation>
    </message>
</context>
<context>
    <name>AudioModeDialog</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>会议室已超出通话时长上限，转为语音模式，可联系管理员处理</source>
        <translation>会议室已超出通话时长上限，转为语音模式，可联系管理员处理</translation>
    </message>
    <message>
        <source>退出语音模式</source>
        <translation>退出语音模式</translation>
    </message>
    <message>
        <source>语音模式限制已解除，你可以开启摄像头</source>
        <translation>语音模式限制已解除，你可以开启摄像头</translation>
    </message>
</context>
<context>
    <name>AudioPageDialog</name>
    <message>
        <source>系统默认</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>麦克风音量</source>
        <translation>麦克风音量</translation>
    </message>
    <message>
        <source>扬声器</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>扬声器音量</source>
        <translation>扬声器音量</translation>
    </message>
    <message>
        <source>共享时采集电脑声音</source>
        <translation>共享时采集电脑声音</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation>未检测到可用摄像头，请插入后重试</translation>
    </message>
    <message>
        <source>未检测到可用扬声器，请插入后重试</source>
        <translation>未检测到可用扬声器，请插入后重试</translation>
    </message>
    <message>
        <source>未检测到可用麦克风，请插入后重试</source>
        <translation>未检测到可用麦克风，请插入后重试</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请加插入后重试</source>
        <translation>未检测到可用摄像头，请加插入后重试</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>未检测到可用麦克风，请插入后重试</source>
        <translation type="unfinished">未检测到可用麦克风，请插入后重试</translation>
    </message>
    <message>
        <source>未检测到可用扬声器，请插入后重试</source>
        <translation type="unfinished">未检测到可用扬声器，请插入后重试</translation>
    </message>
    <message>
        <source>音频输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如果您无法听到声音, 请切换扬声器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音频输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动调整麦克风音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会时麦克风静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到回音时自动静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求解除静音的权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已检测到语音输入，如果无法听到自己的声音，请检测扬声器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation type="unfinished">系统默认</translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测扬声器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>允许访问您的麦克风</source>
        <translation type="unfinished">允许访问您的麦克风</translation>
    </message>
    <message>
        <source>当您在会议中开启麦克风时，需要开启麦克风权限；如果您未授权麦克风权限，您在会议中的发言将无法被其他参会人听见</source>
        <translation type="unfinished">当您在会议中开启麦克风时，需要开启麦克风权限；如果您未授权麦克风权限，您在会议中的发言将无法被其他参会人听见</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation type="unfinished">前往设置</translation>
    </message>
    <message>
        <source>主持人解除本地静音时，需要本人确认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseTitleBar</name>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CallRecordItem</name>
    <message>
        <source>进入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>呼叫</source>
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
    <name>CloseMeetingAlert</name>
    <message>
        <source>退出会议</source>
        <translation>退出会议</translation>
    </message>
    <message>
        <source>是否确认关闭窗口退出会议？</source>
        <translation>是否确认关闭窗口退出会议？</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation>离开会议</translation>
    </message>
    <message>
        <source>离开会议前，您可以在会控中设置联席主持人继续主持会议</source>
        <translation>离开会议前，您可以在会控中设置联席主持人继续主持会议</translation>
    </message>
    <message>
        <source>结束全体会议</source>
        <translation>结束全体会议</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>您已经在会议中，是否离开当前会议，加入新会议</source>
        <translation>您已经在会议中，是否离开当前会议，加入新会议</translation>
    </message>
</context>
<context>
    <name>CoChairDialog</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>联席主持人</source>
        <translation>联席主持人</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>主持人设置您为联席主持人</source>
        <translation>主持人设置您为联席主持人</translation>
    </message>
</context>
<context>
    <name>CommonSettingsPage</name>
    <message>
        <source>名称</source>
        <translation type="unfinished">名称</translation>
    </message>
    <message>
        <source>管理员禁止修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation type="unfinished">不支持输入表情和特殊符号</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation type="unfinished">邮箱</translation>
    </message>
    <message>
        <source>邮箱修改后需要打开验证邮件进行激活</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置服务器</source>
        <translation type="unfinished">设置服务器</translation>
    </message>
    <message>
        <source>更改服务器地址后 , 点击&quot;修改&quot;按钮客户端会自动重启 , 再次登录后生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器地址  : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  HTTP端口  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  HTTPS端口  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路由线路选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置代理</source>
        <translation type="unfinished">设置代理</translation>
    </message>
    <message>
        <source>网络测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished">登录</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation type="unfinished">自动登录</translation>
    </message>
    <message>
        <source>双显示器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用双显示器模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通话中免打扰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云会议断线重呼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持会议免打扰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会提示音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>始终显示会议操作栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation type="unfinished">人脸识别</translation>
    </message>
    <message>
        <source>广播本地电子铭牌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享</source>
        <translation type="unfinished">共享</translation>
    </message>
    <message>
        <source>共享内容时采集电脑声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享内容画面增强</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享内容独立弹窗模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回显本地共享内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节能模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自有线路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公共线路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外网</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内网</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱（未设置）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished">设置</translation>
    </message>
    <message>
        <source>邮箱（已验证）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱（未验证）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱格式有误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱已存在，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法使用该名称，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>验证邮箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱已修改成功，验证邮件已发送至您的邮箱，请查收。点击邮件中的“激活”按钮，完成邮箱验证。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>您确定要退出登录吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口号输入错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation type="unfinished">系统默认</translation>
    </message>
    <message>
        <source>在两个显示器上分别显示参会者的视频和屏幕共享内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议中共享内容以独立窗口弹出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前设备性能不足时，优先保障音视频不卡顿</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompereWindow</name>
    <message>
        <source>参会者</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>文件保存失败</translation>
    </message>
</context>
<context>
    <name>ConfJoinLinkDialog</name>
    <message>
        <source>入会链接邀请</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将链接发送给参会者，点击链接即可加入会议！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制入会链接</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfJoinTextDialog</name>
    <message>
        <source>邀请文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户端入会链接：</source>
        <translation type="unfinished">客户端入会链接：</translation>
    </message>
    <message>
        <source>硬件终端入会：</source>
        <translation type="unfinished">硬件终端入会：</translation>
    </message>
    <message>
        <source>拨打云会议室号：</source>
        <translation type="unfinished">拨打云会议室号：</translation>
    </message>
    <message>
        <source>入会密码：</source>
        <translation type="unfinished">入会密码：</translation>
    </message>
    <message>
        <source>电话语音入会：</source>
        <translation type="unfinished">电话语音入会：</translation>
    </message>
    <message>
        <source>点击链接拨号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或拔打：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按语音提示输入：</source>
        <translation type="unfinished">按语音提示输入：</translation>
    </message>
    <message>
        <source>复制邀请文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邀请您参加视频会议</source>
        <translation type="unfinished">邀请您参加视频会议</translation>
    </message>
    <message>
        <source>点击拨打号码：</source>
        <translation type="unfinished">点击拨打号码：</translation>
    </message>
    <message>
        <source>或拨打：</source>
        <translation type="unfinished">或拨打：</translation>
    </message>
</context>
<context>
    <name>ConfJoinWechatDialog</name>
    <message>
        <source>微信邀请</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConferenceSettingsPage</name>
    <message>
        <source>开启等候室之后，参会者加入会议时先进入等候室等待，需要主持人批准之后正式入会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统配置了会议审批功能，默认情况下云会议室必须预约且经过审批才能使用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议室最大允许50个成员同时发送内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅主持人可查看和分享会议号、密码、链接等会议信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅支持6位数字的密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6位数字（为保证会议安全，请设置入会密码）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6位数字（必填）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通话字幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启等候室</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>允许在主持人入会前加入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参会者入会时必须开启摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅主持人可发起会议邀请</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示参会者入会和退会动态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示会议号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅允许预约呼叫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超高清录制（1080P）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只录制主会场或发言者画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制视频中叠加终端名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>允许多路录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有入会终端声音单独录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有入会终端单独录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强制录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动生成会议纪要</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同声传译</source>
        <translation type="unfinished">同声传译</translation>
    </message>
    <message>
        <source>开启明水印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议中的画面嵌入隐形水印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议允许多路内容共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>需要管理员广播才能收看内容共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>媒体加密</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自适应</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished">名称</translation>
    </message>
    <message>
        <source>会议号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>容量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会静音模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>允许呼入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安全设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议水印设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智能静音（第6位以后的与会者自动静音）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部静音（所有参会者入会后自动静音）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯录用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有非匿名用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;单位所有用户共享方&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持密码不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅支持6位数字密码</source>
        <translation type="unfinished"></translation>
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
        <translation>您正在观看的共享</translation>
    </message>
    <message>
        <source>共享缩放</source>
        <translation>共享缩放</translation>
    </message>
    <message>
        <source>您正在观看</source>
        <translation>您正在观看</translation>
    </message>
    <message>
        <source>的共享</source>
        <translation>的共享</translation>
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
        <translation type="unfinished">标注</translation>
    </message>
    <message>
        <source>共享缩放</source>
        <translation type="unfinished">共享缩放</translation>
    </message>
    <message>
        <source>100%适应窗口</source>
        <translation type="unfinished">100%适应窗口</translation>
    </message>
    <message>
        <source>适应宽度/高度</source>
        <translation type="unfinished">适应宽度/高度</translation>
    </message>
</context>
<context>
    <name>DialogContext</name>
    <message>
        <source>您当前版本过低，请安装新版本</source>
        <translation>您当前版本过低，请安装新版本</translation>
    </message>
    <message>
        <source>检查更新失败</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>已经是最新版本</source>
        <translation>已经是最新版本</translation>
    </message>
    <message>
        <source>升级安装失败</source>
        <translation>升级安装失败</translation>
    </message>
    <message>
        <source>安装包已下载至：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFactory</name>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>前往设置</source>
        <translation>前往设置</translation>
    </message>
    <message>
        <source>检测到当前环境存在回声</source>
        <translation>检测到当前环境存在回声</translation>
    </message>
    <message>
        <source>可能您离终端太近，麦克风和扬声器已自动关闭，请调整音量键或点击按钮开启声音。</source>
        <translation>可能您离终端太近，麦克风和扬声器已自动关闭，请调整音量键或点击按钮开启声音。</translation>
    </message>
    <message>
        <source>开启声音</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>入会提醒</source>
        <translation>入会提醒</translation>
    </message>
    <message>
        <source>主持人已禁止关闭摄像头入会，请开启摄像头</source>
        <translation>主持人已禁止关闭摄像头入会，请开启摄像头</translation>
    </message>
    <message>
        <source>开启摄像头</source>
        <translation>开启摄像头</translation>
    </message>
    <message>
        <source>会议室已设置&quot;需要主持人广播才能收看内容共享&quot;，请打开会控进行设置</source>
        <translation>会议室已设置&quot;需要主持人广播才能收看内容共享&quot;，请打开会控进行设置</translation>
    </message>
    <message>
        <source>去设置</source>
        <translation>去设置</translation>
    </message>
    <message>
        <source>会议室已设置&quot;需要主持人广播才能收看内容共享&quot;，请等待主持人指定内容共享</source>
        <translation>会议室已设置&quot;需要主持人广播才能收看内容共享&quot;，请等待主持人指定内容共享</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>主持人请求开启您的摄像头，是否马上开启?</source>
        <translation>主持人请求开启您的摄像头，是否马上开启?</translation>
    </message>
    <message>
        <source>保持关闭</source>
        <translation>保持关闭</translation>
    </message>
    <message>
        <source>同意开启</source>
        <translation>同意开启</translation>
    </message>
    <message>
        <source>会议未开始</source>
        <translation>会议未开始</translation>
    </message>
    <message>
        <source>主持人有另一场会议正在进行，请等待主持人开始会议后加入</source>
        <translation>主持人有另一场会议正在进行，请等待主持人开始会议后加入</translation>
    </message>
    <message>
        <source>会议号：</source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>会议主题：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>允许访问您的摄像头</source>
        <translation>允许访问您的摄像头</translation>
    </message>
    <message>
        <source>当您入会前预览本地画面，在会议中开启摄像头，使用虚拟背景、美颜时，需要开启视频权限；如果您未授权视频权限，则无法使用上述功能</source>
        <translation>当您入会前预览本地画面，在会议中开启摄像头，使用虚拟背景、美颜时，需要开启视频权限；如果您未授权视频权限，则无法使用上述功能</translation>
    </message>
    <message>
        <source>允许访问您的麦克风</source>
        <translation>允许访问您的麦克风</translation>
    </message>
    <message>
        <source>当您在会议中开启麦克风时，需要开启麦克风权限；如果您未授权麦克风权限，您在会议中的发言将无法被其他参会人听见</source>
        <translation>当您在会议中开启麦克风时，需要开启麦克风权限；如果您未授权麦克风权限，您在会议中的发言将无法被其他参会人听见</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>DtmfDialog</name>
    <message>
        <source>键盘</source>
        <translation type="unfinished">键盘</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
</context>
<context>
    <name>DualWindow</name>
    <message>
        <source>的共享</source>
        <translation>的共享</translation>
    </message>
</context>
<context>
    <name>EditUserHeadWidget</name>
    <message>
        <source>预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅支持jpg/jpeg/png格式的图片</source>
        <translation type="unfinished">仅支持jpg/jpeg/png格式的图片</translation>
    </message>
    <message>
        <source>重新上传</source>
        <translation type="unfinished">重新上传</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished">保存</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.bmp *.jpg *.jpeg)</source>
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
        <translation type="unfinished">用户名或密码不正确</translation>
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
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation type="unfinished">您的登录认证已经失效，请重新登录</translation>
    </message>
</context>
<context>
    <name>FaceOptionsDialog</name>
    <message>
        <source>人脸识别</source>
        <translation type="unfinished">人脸识别</translation>
    </message>
    <message>
        <source>广播本地电子铭牌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示远端人脸信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>铭牌模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫描框模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>FeedbackSettingsPage</name>
    <message>
        <source>请输入您的宝贵意见和建议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提交</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青禾微信服务号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电话客服：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志上传中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频客服：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(青禾号)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>官网网站：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频客服</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>呼叫视频客服</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>FirstVideoDialog</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>体验第一次视频通话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>的用户呼叫了青禾云会体验中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即体验</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupHandler</name>
    <message>
        <source>分组讨论</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进入分组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已加入“%1”，且拥有&lt;font color=&quot;%2&quot;&gt;分组管理员&lt;/font&gt;的权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知道了</source>
        <translation type="unfinished">知道了</translation>
    </message>
    <message>
        <source>您已加入“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知道了（%1s）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回主会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分组讨论结束，您已返回主会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>授予分组管理员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已被主持人授予“%1”分组管理员的权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消分组管理员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已被主持人取消“%1”分组管理员的权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束分组讨论</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定结束分组讨论返回主会议？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>小组返回主会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本人离开会议</source>
        <translation type="unfinished"></translation>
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>HandupDialog</name>
    <message>
        <source>提示</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>主持人已将您静音，请切换到大窗口举手发言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>HistorySubtitleWidget</name>
    <message>
        <source>实时转写</source>
        <translation type="unfinished">实时转写</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation type="unfinished">最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished">最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已导出，请在指定目录中查看文件</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeWidget</name>
    <message>
        <source>公告</source>
        <translation type="unfinished">公告</translation>
    </message>
    <message>
        <source>链接已复制到剪贴板中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邀请信息已复制到剪贴板中</source>
        <translation type="unfinished">邀请信息已复制到剪贴板中</translation>
    </message>
    <message>
        <source>发现新版本，立即更新！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码即将到期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，您的密码即将到期，请您尽快修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation type="unfinished">不再提醒</translation>
    </message>
    <message>
        <source>重新登录</source>
        <translation type="unfinished">重新登录</translation>
    </message>
    <message>
        <source>企业管理员重置您的密码，请重新登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，重置密码后，才能登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消息中心</source>
        <translation type="unfinished">消息中心</translation>
    </message>
    <message>
        <source>消息</source>
        <translation type="unfinished">消息</translation>
    </message>
    <message>
        <source>录制文件即将到期提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个文件将于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天后到期，到期后文件将被删除，若需保留文件请前往下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本周不再提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已被主持人移出会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>图片格式不正确，请重新选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接号码无效，请核对后重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在打包上传日志...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传日志成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传日志失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯录</source>
        <translation type="unfinished">通讯录</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation type="unfinished">加入会议</translation>
    </message>
    <message>
        <source>共享屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发起会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation type="unfinished">主持会议</translation>
    </message>
    <message>
        <source>我的直播</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的培训</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云会议室</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>虚拟背景与美颜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反馈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished">关于</translation>
    </message>
</context>
<context>
    <name>HostMeetingPage</name>
    <message>
        <source>主持会议</source>
        <translation type="unfinished">主持会议</translation>
    </message>
    <message>
        <source>输入云会议室号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的云会议室</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云会议号输入有误，请核对后重新输入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IMManager</name>
    <message>
        <source>撤回了一条消息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对你说：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对所有人说：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[表情]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation type="unfinished">保存文件</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IMWebView</name>
    <message>
        <source>保存文件</source>
        <translation type="unfinished">保存文件</translation>
    </message>
    <message>
        <source>Text file(*.txt);</source>
        <translation type="unfinished">Text file(*.txt);</translation>
    </message>
</context>
<context>
    <name>IMWindow</name>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>聊天</source>
        <translation type="unfinished">聊天</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation type="unfinished">最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished">最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
</context>
<context>
    <name>InoutReminderView</name>
    <message>
        <source>隐藏</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source> 离开了会议</source>
        <translation> 离开了会议</translation>
    </message>
    <message>
        <source> 加入了会议</source>
        <translation> 加入了会议</translation>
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
        <translation type="unfinished">关闭</translation>
    </message>
</context>
<context>
    <name>InviteLink</name>
    <message>
        <source>复制</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>邀请</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>邀请链接</source>
        <translation>邀请链接</translation>
    </message>
    <message>
        <source>通讯录</source>
        <translation>通讯录</translation>
    </message>
    <message>
        <source>客户端入会链接：</source>
        <translation>客户端入会链接：</translation>
    </message>
    <message>
        <source>硬件终端入会：</source>
        <translation>硬件终端入会：</translation>
    </message>
    <message>
        <source>拨打终端会议号：</source>
        <translation>拨打终端会议号：</translation>
    </message>
    <message>
        <source>会议密码：</source>
        <translation>会议密码：</translation>
    </message>
    <message>
        <source>电话语音入会：</source>
        <translation>电话语音入会：</translation>
    </message>
    <message>
        <source>点击拨打号码：</source>
        <translation>点击拨打号码：</translation>
    </message>
    <message>
        <source>或拨打：</source>
        <translation>或拨打：</translation>
    </message>
    <message>
        <source>按语音提示输入：</source>
        <translation>按语音提示输入：</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>邀请您参加视频会议</source>
        <translation>邀请您参加视频会议</translation>
    </message>
    <message>
        <source>拨打云会议室号：</source>
        <translation>拨打云会议室号：</translation>
    </message>
    <message>
        <source>入会密码：</source>
        <translation>入会密码：</translation>
    </message>
    <message>
        <source>的云会议室</source>
        <translation>的云会议室</translation>
    </message>
    <message>
        <source>入会链接已复制到剪贴板中</source>
        <translation>入会链接已复制到剪贴板中</translation>
    </message>
    <message>
        <source>云会议室号已复制到剪贴板中</source>
        <translation>云会议室号已复制到剪贴板中</translation>
    </message>
    <message>
        <source>邀请信息已复制到剪贴板中</source>
        <translation>邀请信息已复制到剪贴板中</translation>
    </message>
</context>
<context>
    <name>InvitedCallingDialog</name>
    <message>
        <source>拒绝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接听</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这是一个很长的昵称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邀请您视频通话...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青禾云会</source>
        <translation type="unfinished">青禾云会</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
</context>
<context>
    <name>JoinMeetingPage</name>
    <message>
        <source>加入会议</source>
        <translation type="unfinished">加入会议</translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation type="unfinished">入会时关闭摄像头</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation type="unfinished">入会时静音</translation>
    </message>
    <message>
        <source>入会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近通话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置默认入会方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>KickoutDialog</name>
    <message>
        <source>您的登录认证已经失效，请重新登录</source>
        <translation>您的登录认证已经失效，请重新登录</translation>
    </message>
    <message>
        <source>网络异常，请稍后重试</source>
        <translation>网络异常，请稍后重试</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>下线通知</source>
        <translation>下线通知</translation>
    </message>
    <message>
        <source>重新登录</source>
        <translation>重新登录</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密码很可能已经泄露，建议您修改密码。</source>
        <translation>您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密码很可能已经泄露，建议您修改密码。</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>设置服务器</source>
        <translation>设置服务器</translation>
    </message>
    <message>
        <source>设置代理</source>
        <translation>设置代理</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>发送验证码</source>
        <translation type="unfinished">发送验证码</translation>
    </message>
    <message>
        <source>验证码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation type="unfinished">手机号输入有误，请重新输入</translation>
    </message>
    <message>
        <source>秒后可重新发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证码已发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱号找回密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机号找回密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation type="unfinished">请输入验证码</translation>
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
        <source>请输入密码</source>
        <translation type="unfinished">请输入密码</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation type="unfinished">请输入手机号</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，输入密码后，才能登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，输入手机验证，才能登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中国</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入您的手机号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s后重新发送</source>
        <translation type="unfinished">s后重新发送</translation>
    </message>
    <message>
        <source>重新发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入您的名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation type="unfinished">密码由8-16位数字、大小写字母组成</translation>
    </message>
    <message>
        <source>请输入您的企业邮箱</source>
        <translation type="unfinished">请输入您的企业邮箱</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation type="unfinished">不支持输入表情和特殊符号</translation>
    </message>
    <message>
        <source>邮件格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation type="unfinished">请输入用户名</translation>
    </message>
    <message>
        <source>密码由8～16位数字、大小写字母组成</source>
        <translation type="unfinished">密码由8~16位数字、大小写字母组成 {8～?} {16位?}</translation>
    </message>
    <message>
        <source>我已阅读并同意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation type="unfinished">《服务协议》</translation>
    </message>
    <message>
        <source>和</source>
        <translation type="unfinished">和</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation type="unfinished">《隐私政策》</translation>
    </message>
    <message>
        <source>请输入您的邮箱号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入邮箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱格式错误</source>
        <translation type="unfinished">邮箱格式错误</translation>
    </message>
    <message>
        <source>手机号输入有误，请检查后重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母和字符组成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation type="unfinished">密码由8~16位数字、大小写字母组成</translation>
    </message>
    <message>
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation type="unfinished">8-16位数字、大小写字母和字符组成</translation>
    </message>
    <message>
        <source>验证码不正确，请检查后重新输入</source>
        <translation type="unfinished">验证码不正确，请检查后重新输入</translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账号/邮箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账号密码登录</source>
        <translation type="unfinished">账号密码登录</translation>
    </message>
    <message>
        <source>手机验证码登录</source>
        <translation type="unfinished">手机验证码登录</translation>
    </message>
    <message>
        <source>域名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation type="unfinished">记住密码</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation type="unfinished">自动登录</translation>
    </message>
    <message>
        <source>忘记了？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱找回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished">登录</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation type="unfinished">加入会议</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation type="unfinished">注册账号</translation>
    </message>
    <message>
        <source>其他账号登录</source>
        <translation type="unfinished">其他账号登录</translation>
    </message>
    <message>
        <source>输入终端号/云会议号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议中显示的名字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation type="unfinished">入会时关闭摄像头</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation type="unfinished">入会时静音</translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished">返回</translation>
    </message>
    <message>
        <source>登录中.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一步</source>
        <translation type="unfinished">下一步</translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished">完成</translation>
    </message>
    <message>
        <source>双重验证</source>
        <translation type="unfinished">双重验证</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入验证码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置个人信息</source>
        <translation type="unfinished">设置个人信息</translation>
    </message>
    <message>
        <source>externalId参数错误，请检查参数是否正确！</source>
        <translation type="unfinished">externalId参数错误，请检查参数是否正确！</translation>
    </message>
</context>
<context>
    <name>ManagerSettingPage</name>
    <message>
        <source>请在网页上登录会议管理平台:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议管理平台</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更方便的管理企业资源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即进入</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaManualSettingPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished">返回</translation>
    </message>
    <message>
        <source>恢复默认配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用操作系统进行音频处理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回声消除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景噪音抑制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增强您的声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频编码硬件加速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频解码硬件加速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频采集方法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频渲染方法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后配置生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，出现音频问题时，请在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，出现视频问题时，请在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专业人员的帮助下进行音频配置。如果您不小心进行了修改，您还可一键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专业人员的帮助下进行视频频配置。如果您不小心进行了修改，您还可一键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认要恢复默认配置吗?确定后客户端将重启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>功能说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“增强您的人声”功能将采集您的声纹特征信息，通过声纹识别技术，突出您在会中的声音，减少旁边说话人的干扰。您的声纹特征信息仅用于本地音频降噪，仅在您的设备本地存储和处理，不会上传至服务器，我们不做任何备份或留存。若您不同意上述处理方式，您应避免使用该功能，这不影响您使用其他功能。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不同意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同意</source>
        <translation type="unfinished">同意</translation>
    </message>
    <message>
        <source>重新解析声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下次入会时将更新您的声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定重新解析吗？确定后将删除已保存的声音，下次入会时将更新您的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">确认</translation>
    </message>
</context>
<context>
    <name>MeetingControlManager</name>
    <message>
        <source>签到成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已重复签到</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统发生未知错误</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">联席主持人</translation>
    </message>
    <message>
        <source>主持人设置您为联席主持人</source>
        <translation type="unfinished">主持人设置您为联席主持人</translation>
    </message>
    <message>
        <source>主持人已收回了您的联席主持人权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知道了</source>
        <translation type="unfinished">知道了</translation>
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
        <translation type="unfinished">关闭</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>主持人希望您解除静音</source>
        <translation>主持人希望您解除静音</translation>
    </message>
    <message>
        <source>保持静音</source>
        <translation>保持静音</translation>
    </message>
    <message>
        <source>解除静音</source>
        <translation>解除静音</translation>
    </message>
    <message>
        <source>（%1s）</source>
        <translation>（%1s）</translation>
    </message>
</context>
<context>
    <name>MeetingNotifyWidget</name>
    <message>
        <source>回首页</source>
        <translation>回首页</translation>
    </message>
    <message>
        <source>主屏已锁定</source>
        <translation>主屏已锁定</translation>
    </message>
    <message>
        <source> 解锁 </source>
        <translation> 解锁 </translation>
    </message>
    <message>
        <source>本地录制 00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云端录制 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主会场模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已被主持人禁止收听</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已连接成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeetingSettings</name>
    <message>
        <source>人脸识别</source>
        <translation>人脸识别</translation>
    </message>
    <message>
        <source>申请发言</source>
        <translation>申请发言</translation>
    </message>
    <message>
        <source>虚拟背景和美颜</source>
        <translation>虚拟背景和美颜</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>遥控摄像头</source>
        <translation>遥控摄像头</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>同声传译</source>
        <translation>同声传译</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>改名</translation>
    </message>
    <message>
        <source>取消申请发言</source>
        <translation>取消申请发言</translation>
    </message>
    <message>
        <source>退出遥控模式</source>
        <translation>退出遥控模式</translation>
    </message>
    <message>
        <source>当前没有可以控制的摄像头</source>
        <translation>当前没有可以控制的摄像头</translation>
    </message>
</context>
<context>
    <name>MeetingStateWidget</name>
    <message>
        <source>正在呼叫...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>挂断</source>
        <translation type="unfinished">挂断</translation>
    </message>
    <message>
        <source>邀请您视频通话...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接听</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入会议密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>密码输入有误, 请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请稍等，主持人稍后邀请您入会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议主题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation type="unfinished">离开会议</translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码输入错误次数过多，请1分钟后再试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation type="unfinished">麦克风</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation type="unfinished">摄像头</translation>
    </message>
    <message>
        <source>聊天</source>
        <translation type="unfinished">聊天</translation>
    </message>
</context>
<context>
    <name>MeetingWindow</name>
    <message>
        <source>当前没有共享内容，无法标注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小化</source>
        <translation type="unfinished">最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished">最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>检测到系统已静音,您可能无法听到其他人的声音，建议调整音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统cpu占用过高，请检查其他应用使用情况</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享过程中不能最小化窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回声数据已收集 将在通话结束后自动上传</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络质量不佳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络连接正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青禾云会</source>
        <translation type="unfinished">青禾云会</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation type="unfinished">未检测到可用摄像头，请插入后重试</translation>
    </message>
    <message>
        <source>未检测到可用麦克风，请插入后重试</source>
        <translation type="unfinished">未检测到可用麦克风，请插入后重试</translation>
    </message>
    <message>
        <source>号码不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地网络不佳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络状况不佳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>呼叫失败（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如需保存文档，请在实时转写页面选择导出。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">确认</translation>
    </message>
    <message>
        <source>不再提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持人已经关闭聊天权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出直播</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束直播</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制完成，录制视频已保存到云会议室管理员的文件夹中</source>
        <translation type="unfinished">录制完成，录制视频已保存到云会议室管理员的文件夹中</translation>
    </message>
    <message>
        <source>录制参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有录制权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云会议室不属于任何企业，无法录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制的存储空间已满，您无法开始录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云会议室存储空间已满，不能再发起录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所属部门的云会议室存储空间已满，不能再发起录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所属企业的云会议室存储空间已满，不能再发起录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知原因，无法发起录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云会议室不属于任何单位，无法录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制的存储空间已满，录制服务暂时不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地录制视频已保存指定文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前网络已断开，请稍后重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享屏幕%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前网络状况差，共享屏幕质量不佳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享内容路数已达上限，无法发起更多的共享。请等待其他参会者停止共享后再重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待主持人指定内容共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>你</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>的共享正在被远端查看</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>的共享正在被广播</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Files(*.wmv *.mp4 *.mpeg *.avi *.mov *.rmvb *.mkv *.3gp *.mp3 *.wav *.wma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已经使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加密</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频分辨率过高，目前不支持超过1080p的视频共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法识别该文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人正在等候室</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备已切换为:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>摄像头已被其他应用占用，请先关闭其他应用的摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个性化音频已开启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个性化音频已关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启个性化音频增强来获得更好的声
音体验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个性化音频增强已开启，将为您屏蔽
周围人声干扰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发言请求已发送，请等待主持人同意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已被主持人静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦克风已静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已被主持人取消静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>麦克风已开启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持人已强制静音，如需发言，请点击&quot;举手发言&quot;按钮请求主持人同意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持人已允许您发言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已被主持人允许收听</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持人已强制关闭您的摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>摄像头已关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>申请发言</source>
        <translation type="unfinished">申请发言</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation type="unfinished">主持会议</translation>
    </message>
    <message>
        <source>参会者</source>
        <translation type="unfinished">参会者</translation>
    </message>
    <message>
        <source>云视频演示体验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青禾支持中心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地不支持修改名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>改名成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1人正在等候室</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看等候室</source>
        <translation type="unfinished">查看等候室</translation>
    </message>
    <message>
        <source>此处可调整画面缩放比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同声传译期间字幕不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员已为您关闭翻译通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员已为您指定翻译通道为%1通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该翻译通道已失效，请重新选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有%1人发起了内容共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议信息</source>
        <translation type="unfinished">会议信息</translation>
    </message>
    <message>
        <source>会议控制页面暂不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络状态</source>
        <translation type="unfinished"></translation>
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
        <translation>直播</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MyLivePage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>直播</source>
        <translation type="unfinished">直播</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation type="unfinished">保存文件</translation>
    </message>
    <message>
        <source>Text file(*.txt);</source>
        <translation type="unfinished">Text file(*.txt);</translation>
    </message>
</context>
<context>
    <name>MyMeetingsPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
</context>
<context>
    <name>NetTestDTDialog</name>
    <message>
        <source>查看详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络接收</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试带宽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络丢包</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抖动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>往返时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>乱序</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetTestDialog</name>
    <message>
        <source>网络测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在测试你的网络  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前线路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation type="unfinished">系统默认</translation>
    </message>
    <message>
        <source>网络接收:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络发送:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法链接到服务器，请联系您的IT管理员</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetWorkDataShow</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation type="unfinished">最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished">最大化</translation>
    </message>
    <message>
        <source>音频接收 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音频发送 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频接收 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频发送 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络探测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络带宽(kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用带宽(kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丢包率(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>往返延时(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抖动(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容分享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分辨率 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帧率(fps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码率(kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>媒体加密</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加密算法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与会者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished">名称</translation>
    </message>
    <message>
        <source>编解码器</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeCenterWeb</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>OvAICaptionMenu</name>
    <message>
        <source>我说的语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字幕显示的语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中英双语</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvAIVideoManager</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>图片 (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>OvAVCodeLoginWidget</name>
    <message>
        <source>登录</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>忘记密码？</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation>注册账号</translation>
    </message>
    <message>
        <source>其他账号登录</source>
        <translation>其他账号登录</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>我已阅读并同意 《服务协议》和《隐私政策》</source>
        <translation>我已阅读并同意 《服务协议》和《隐私政策》</translation>
    </message>
    <message>
        <source>账号</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>请输入手机号</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>请输入验证码</translation>
    </message>
    <message>
        <source>手机验证码登录</source>
        <translation>手机验证码登录</translation>
    </message>
    <message>
        <source>账号密码登录</source>
        <translation>账号密码登录</translation>
    </message>
    <message>
        <source>用户名或密码不正确</source>
        <translation>用户名或密码不正确</translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation>手机号输入有误，请重新输入</translation>
    </message>
</context>
<context>
    <name>OvAboutSettingsPage</name>
    <message>
        <source>检查更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快速反馈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议管理平台</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation type="unfinished">《服务协议》</translation>
    </message>
    <message>
        <source>《隐私协议》</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>企业名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2024 Velmora. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本号: </source>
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
        <translation type="unfinished">最小化</translation>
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
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>OvAudioSettingsPage</name>
    <message>
        <source>音频输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（如果您无法听到声音, 请切换扬声器）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出级别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音频输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（已检测到语音输入，如果无法听到自己的声音，请检测扬声器）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入级别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动调整麦克风音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会时麦克风静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请求解除静音的权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到回音时自动静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation type="unfinished">系统默认</translation>
    </message>
    <message>
        <source>未检测到可用扬声器，请插入后重试</source>
        <translation type="unfinished">未检测到可用扬声器，请插入后重试</translation>
    </message>
    <message>
        <source>未检测到可用麦克风，请插入后重试</source>
        <translation type="unfinished">未检测到可用麦克风，请插入后重试</translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测扬声器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持人解除本地静音时，需要本人确认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvCommonSettingsPage</name>
    <message>
        <source>通话设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 通话中免打扰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 云会议断线重呼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 主持会议免打扰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 入会提示音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 显示正在讲话者名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 始终显示会议操作栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 启用双显示器模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation type="unfinished">人脸识别</translation>
    </message>
    <message>
        <source> 广播本地电子铭牌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 显示远端人脸信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>铭牌模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫描框模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 共享内容时采集电脑声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 共享内容画面增强</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 共享内容独立弹窗模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 回显本地共享内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 节能模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在两个显示器上分别显示参会者的视频和屏幕共享内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前设备性能不足时，优先保障音视频不卡顿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议中共享内容以独立窗口弹出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvConferenceSettingsPage</name>
    <message>
        <source>智能静音（第6位以后的与会者自动静音）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部静音（所有参会者入会后自动静音）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯录用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有非匿名用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;单位所有用户共享方&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启等候室之后，参会者加入会议时先进入等候室等待，需要主持人批准之后正式入会&lt;font color= &apos;%1&apos;&gt;（在此处的更改也将用于该会议号所有已预约的会议）&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在此处的更改也将用于该会议号所有已预约的会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅主持人可查看和分享会议号、密码、链接等会议信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统配置了会议审批功能，默认情况下云会议室必须预约且经过审批才能使用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议室最大允许50个成员同时发送内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持密码不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅支持6位数字密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云会议室名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished">保存</translation>
    </message>
    <message>
        <source>个人会议号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立即升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅支持6位数字的密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6位数字（选填）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6位数字（必填）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通话设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 开启等候室</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 允许在主持人入会前加入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 参会者入会时必须开启摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 仅主持人可发起会议邀请</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 显示参会者入会和退会动态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 显示会议号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 仅允许预约呼叫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会静音模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>允许呼入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 通话字幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 开启明水印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 会议中的画面嵌入隐形水印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 同声传译</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 会议允许多路内容共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 需要管理员广播才能收看内容共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>媒体加密</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自适应</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvDebugWidget</name>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>视频码流分析</source>
        <translation>视频码流分析</translation>
    </message>
    <message>
        <source>音频码流分析</source>
        <translation>音频码流分析</translation>
    </message>
</context>
<context>
    <name>OvDialog</name>
    <message>
        <source>青禾云会</source>
        <translation>青禾云会</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>这是一个大标题</source>
        <translation>这是一个大标题</translation>
    </message>
    <message>
        <source>这是说明文字-可以换行-也可以单独显示</source>
        <translation>这是说明文字-可以换行-也可以单独显示</translation>
    </message>
    <message>
        <source>您有一场会议正在进行</source>
        <translation>您有一场会议正在进行</translation>
    </message>
    <message>
        <source>会议号：</source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>会议主题：</source>
        <translation>会议主题：</translation>
    </message>
    <message>
        <source>结束会议，进入新会议？</source>
        <translation>结束会议，进入新会议？</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>入会时关闭摄像头</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>入会时静音</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>OvDialogWhitLineEdit</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>更换新邮箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>OvEditUserHeadWidget</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>编辑头像</source>
        <translation>编辑头像</translation>
    </message>
    <message>
        <source>预览头像</source>
        <translation>预览头像</translation>
    </message>
    <message>
        <source>仅支持jpg/jpeg/png格式的图片</source>
        <translation>仅支持jpg/jpeg/png格式的图片</translation>
    </message>
    <message>
        <source>重新上传</source>
        <translation>重新上传</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>默认头像不支持调整大小</source>
        <translation>默认头像不支持调整大小</translation>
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
        <translation>遥控摄像头</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>默认控制当前大窗口中的参会终端摄像头；或者双击视频窗口，全屏后再进行遥控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished">放大</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished">缩小</translation>
    </message>
</context>
<context>
    <name>OvFECCOperationWidget</name>
    <message>
        <source>向上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向右</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvFeedbackSettingsPage</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>快速反馈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入您的宝贵意见和建议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提交</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青禾微信服务号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频客服：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电话客服：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>官网网站：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在上传日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>日志上传成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制日志ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日志上传失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新上传</source>
        <translation type="unfinished">重新上传</translation>
    </message>
    <message>
        <source>复制日志ID成功</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvForgetPwdByEmailWidget</name>
    <message>
        <source>邮箱找回密码</source>
        <translation>邮箱找回密码</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>请输入您的邮箱</source>
        <translation>请输入您的邮箱</translation>
    </message>
    <message>
        <source>设置新密码</source>
        <translation>设置新密码</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation>邮箱不能为空</translation>
    </message>
    <message>
        <source>邮箱格式错误，请重新输入</source>
        <translation>邮箱格式错误，请重新输入</translation>
    </message>
    <message>
        <source>验证码不正确，请检查后重新输入</source>
        <translation>验证码不正确，请检查后重新输入</translation>
    </message>
    <message>
        <source>两次密码输入不一致</source>
        <translation>两次密码输入不一致</translation>
    </message>
</context>
<context>
    <name>OvForgetPwdByPhoneWidget</name>
    <message>
        <source>找回密码</source>
        <translation>找回密码</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>手机号</translation>
    </message>
    <message>
        <source>设置新密码</source>
        <translation>设置新密码</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>邮箱找回密码</source>
        <translation>邮箱找回密码</translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation>手机号输入有误，请重新输入</translation>
    </message>
    <message>
        <source>验证码不正确，请检查后重新输入</source>
        <translation>验证码不正确，请检查后重新输入</translation>
    </message>
    <message>
        <source>两次密码输入不一致</source>
        <translation>两次密码输入不一致</translation>
    </message>
</context>
<context>
    <name>OvHomeAvaterWidget</name>
    <message>
        <source>个人信息</source>
        <translation>个人信息</translation>
    </message>
</context>
<context>
    <name>OvHomeEditProfileAddWidget</name>
    <message>
        <source>点击上传头像</source>
        <translation>点击上传头像</translation>
    </message>
</context>
<context>
    <name>OvHomeMeetingLeftMenu</name>
    <message>
        <source>更多</source>
        <translation type="unfinished">更多</translation>
    </message>
    <message>
        <source>(个人)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制会议号</source>
        <translation type="unfinished">复制会议号</translation>
    </message>
    <message>
        <source>云会议室设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议模板</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvHomeNotices</name>
    <message>
        <source>我知道了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消息中心</source>
        <translation>消息中心</translation>
    </message>
    <message>
        <source>公告</source>
        <translation>公告</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>录制文件即将到期提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本周不再提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>“%1”等%n个文件将于%2天后到期，到期后文件将被删除，若需保留文件请前往下载</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OvHomeWidget</name>
    <message>
        <source>会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯录</source>
        <translation type="unfinished">通讯录</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation type="unfinished">退出应用</translation>
    </message>
    <message>
        <source>您确定要退出应用吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>消息中心</source>
        <translation type="unfinished">消息中心</translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished">设置</translation>
    </message>
</context>
<context>
    <name>OvHomeWidgetPresenter</name>
    <message>
        <source>加入会议</source>
        <translation type="unfinished">加入会议</translation>
    </message>
    <message>
        <source>快速会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预约会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接号码无效，请核对后重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您已被主持人移出会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>正在打包上传日志...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation type="unfinished">主持会议</translation>
    </message>
    <message>
        <source>新建直播</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的培训</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码即将到期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，您的密码即将到期，请您尽快修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation type="unfinished">不再提醒</translation>
    </message>
    <message>
        <source>重新登录</source>
        <translation type="unfinished">重新登录</translation>
    </message>
    <message>
        <source>企业管理员重置您的密码，请重新登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管理员提高了密码的安全性，重置密码后，才能登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法连接服务器，请检查网络设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传日志成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传日志失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片格式不正确，请重新选择</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvHomeWidget_CallRecordItem</name>
    <message>
        <source>进入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>呼叫</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvHomeWidget_JoinMeeting</name>
    <message>
        <source>加入会议</source>
        <translation type="unfinished">加入会议</translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  会议号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 您的名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入您的名字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静音</source>
        <translation type="unfinished">静音</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation type="unfinished">关闭摄像头</translation>
    </message>
    <message>
        <source>虚拟背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation type="unfinished">不支持输入表情和特殊符号</translation>
    </message>
    <message>
        <source>名称必须大于1个字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置默认入会方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消静音</source>
        <translation type="unfinished">取消静音</translation>
    </message>
    <message>
        <source>开启摄像头</source>
        <translation type="unfinished">开启摄像头</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation type="unfinished">未检测到可用摄像头，请插入后重试</translation>
    </message>
    <message>
        <source>摄像头已被其他应用占用，请先关闭其他应用的摄像头</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvHomeWidget_Meeting</name>
    <message>
        <source>会议号已复制到剪贴板中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邀请信息已复制到剪贴板中</source>
        <translation type="unfinished">邀请信息已复制到剪贴板中</translation>
    </message>
    <message>
        <source>全部会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近通话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待参加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邀请信息获取失败，请稍后重试</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvHomeWidget_PopH5Window</name>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Text file(*.txt);</source>
        <translation>Text file(*.txt);</translation>
    </message>
</context>
<context>
    <name>OvHomeWidget_ShareScreenOrHostMeeting</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation type="unfinished">主持会议</translation>
    </message>
    <message>
        <source>共享屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不支持与手机号共享桌面,请重新输入云会议室号或终端号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不支持与特服号共享桌面，请重新输入云会议号或终端号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云会议号输入有误，请核对后重新输入</source>
        <translation type="unfinished"></translation>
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
        <translation>加入会议</translation>
    </message>
    <message>
        <source>我已阅读并同意 《服务协议》和《隐私政策》</source>
        <translation>我已阅读并同意 《服务协议》和《隐私政策》</translation>
    </message>
    <message>
        <source>已有账号，</source>
        <translation>已有账号，</translation>
    </message>
    <message>
        <source>登录入会</source>
        <translation>登录入会</translation>
    </message>
    <message>
        <source>验证手机号</source>
        <translation>验证手机号</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>请输入手机号</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>请输入验证码</translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation>手机号输入有误，请重新输入</translation>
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
        <translation>加入会议</translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>入会时关闭摄像头</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation>入会时静音</translation>
    </message>
    <message>
        <source>没有账号？</source>
        <translation>没有账号？</translation>
    </message>
    <message>
        <source>立即注册</source>
        <translation>立即注册</translation>
    </message>
    <message>
        <source>请输入终端号/会议号</source>
        <translation>请输入终端号/会议号</translation>
    </message>
    <message>
        <source>会议显示的名字</source>
        <translation>会议显示的名字</translation>
    </message>
    <message>
        <source>externalId参数错误，请检查参数是否正确！</source>
        <translation>externalId参数错误，请检查参数是否正确！</translation>
    </message>
</context>
<context>
    <name>OvLayoutChooserWidget</name>
    <message>
        <source>缩略视图</source>
        <translation>缩略视图</translation>
    </message>
    <message>
        <source>缩略共享</source>
        <translation>缩略共享</translation>
    </message>
    <message>
        <source>共享视图</source>
        <translation>共享视图</translation>
    </message>
    <message>
        <source>共享全视图</source>
        <translation>共享全视图</translation>
    </message>
    <message>
        <source>共享+演讲</source>
        <translation>共享+演讲</translation>
    </message>
    <message>
        <source>宫格视图</source>
        <translation>宫格视图</translation>
    </message>
    <message>
        <source>布局</source>
        <translation>布局</translation>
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
        <translation type="unfinished">密码由8-16位数字、大小写字母组成</translation>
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
        <translation>选择认证机构</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>使用认证机构登录</source>
        <translation>使用认证机构登录</translation>
    </message>
    <message>
        <source>企业域名不存在，请重新输入</source>
        <translation>企业域名不存在，请重新输入</translation>
    </message>
</context>
<context>
    <name>OvLoginBackTitleBar</name>
    <message>
        <source>返回</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>OvLoginCountrySearchWidget</name>
    <message>
        <source>搜索</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>无搜索结果</source>
        <translation>无搜索结果</translation>
    </message>
</context>
<context>
    <name>OvLoginDualVerificationWidget</name>
    <message>
        <source>双重验证</source>
        <translation>双重验证</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，输入密码后，才能登录。</source>
        <translation>管理员提高了密码的安全强度，输入密码后，才能登录。</translation>
    </message>
    <message>
        <source>管理员提高了密码安全强度，输入手机验证码后，才能登录。</source>
        <translation>管理员提高了密码安全强度，输入手机验证码后，才能登录。</translation>
    </message>
    <message>
        <source>手机号有误，请重新输入</source>
        <translation>手机号有误，请重新输入</translation>
    </message>
    <message>
        <source>手机号输入有误，请重新输入</source>
        <translation>手机号输入有误，请重新输入</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>请输入手机号</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>请输入验证码</translation>
    </message>
</context>
<context>
    <name>OvLoginFindCompanyDialog</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>查找企业域名</source>
        <translation>查找企业域名</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>请输入您的企业邮箱</source>
        <translation>请输入您的企业邮箱</translation>
    </message>
</context>
<context>
    <name>OvLoginLoadingDialog</name>
    <message>
        <source>登录中</source>
        <translation>登录中</translation>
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
        <translation type="unfinished">用户名或密码不正确</translation>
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
        <translation type="unfinished">您的登录认证已经失效，请重新登录</translation>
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
        <translation type="unfinished">《服务协议》</translation>
    </message>
    <message>
        <source>和</source>
        <translation type="unfinished">和</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation type="unfinished">《隐私政策》</translation>
    </message>
</context>
<context>
    <name>OvLoginPasswordInput</name>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>密码由8~16位数字、大小写字母组成</translation>
    </message>
    <message>
        <source>忘记密码？</source>
        <translation>忘记密码？</translation>
    </message>
</context>
<context>
    <name>OvLoginPhoneCodeInput</name>
    <message>
        <source>验证码</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>请输入验证码</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>发送验证码</translation>
    </message>
    <message>
        <source>选择国家或地区</source>
        <translation>选择国家或地区</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>请输入手机号</translation>
    </message>
    <message>
        <source>s后重新发送</source>
        <translation>s后重新发送</translation>
    </message>
</context>
<context>
    <name>OvLoginPresenter</name>
    <message>
        <source>无法识别的登录链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation>8-16位数字、大小写字母和字符组成</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>密码由8-16位数字、大小写字母组成</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>不支持输入表情和特殊符号</translation>
    </message>
</context>
<context>
    <name>OvLoginProfileWidget</name>
    <message>
        <source>手机号尚未注册，请设置个人信息，完成注册</source>
        <translation>手机号尚未注册，请设置个人信息，完成注册</translation>
    </message>
    <message>
        <source>设置个人信息</source>
        <translation>设置个人信息</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation>请输入用户名</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>请输入您的邮箱</source>
        <translation>请输入您的邮箱</translation>
    </message>
    <message>
        <source>两次密码输入不一致</source>
        <translation>两次密码输入不一致</translation>
    </message>
    <message>
        <source>邮箱格式错误</source>
        <translation>邮箱格式错误</translation>
    </message>
</context>
<context>
    <name>OvLoginRegisterWidget</name>
    <message>
        <source>注册账号</source>
        <translation>注册账号</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>我已阅读并同意 《服务协议》和《隐私政策》</source>
        <translation>我已阅读并同意 《服务协议》和《隐私政策》</translation>
    </message>
    <message>
        <source>手机号不能为空</source>
        <translation>手机号不能为空</translation>
    </message>
</context>
<context>
    <name>OvLoginSSOWidget</name>
    <message>
        <source>继续</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>记住企业域名</source>
        <translation>记住企业域名</translation>
    </message>
    <message>
        <source>查找我的企业域名</source>
        <translation>查找我的企业域名</translation>
    </message>
    <message>
        <source>使用SSO登录</source>
        <translation>使用SSO登录</translation>
    </message>
    <message>
        <source>企业域名</source>
        <translation>企业域名</translation>
    </message>
    <message>
        <source>请输入企业域名</source>
        <translation>请输入企业域名</translation>
    </message>
    <message>
        <source>未找到匹配域名</source>
        <translation>未找到匹配域名</translation>
    </message>
    <message>
        <source>企业域名不存在，请重新输入</source>
        <translation>企业域名不存在，请重新输入</translation>
    </message>
</context>
<context>
    <name>OvLoginTitleInput</name>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation>密码由8~16位数字、大小写字母组成</translation>
    </message>
</context>
<context>
    <name>OvLoginWindow</name>
    <message>
        <source>登录</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>不支持输入表情和特殊符号</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation>密码由8-16位数字、大小写字母组成</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>同意</translation>
    </message>
</context>
<context>
    <name>OvMediaManualSettingPage</name>
    <message>
        <source>高级设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished">返回</translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>增强</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中(有键盘声，旁边说话声干扰时使用)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高(适合更嘈杂环境)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>禁用（软编码）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>禁用（软解码）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用操作系统进行音频处理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回声消除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景噪音抑制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个性化人声增强</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频编码硬件加速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频解码硬件加速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频采集方法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频渲染方法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后配置生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议中突出您的声音，减少旁边说话人的干扰。首次使用该功能需要解析您的声音，为保证效果，建议您：
1.首次使用时，呼叫前几分钟只有您本人说话 
2.使用带有麦克风的耳机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，出现音频问题时，请在专业人员的帮助下进行音频配置。如果您不小心进行了修改，您还可一键 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常无需设置，系统自动为您选择最合适的方案。如果您不了解操作的后果，请勿随意修改配置，出现视频问题时，请在专业人员的帮助下进行视频配置。如果您不小心进行了修改，您还可一键 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;%1&lt;a style=&quot;color:%2&quot; href=&quot; &quot;&gt;&lt;span style=&quot;text-decoration:none&quot;&gt;%3&lt;/span&gt;&lt;/a&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认要恢复默认配置吗?确定后客户端将重启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>功能声明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“增强您的人声”功能将采集您的声纹特征信息，通过声纹识别技术，突出您在会中的声音，减少旁边说话人的干扰。您的声纹特征信息仅用于本地音频降噪，仅在您的设备本地存储和处理，不会上传至服务器，我们不做任何备份或留存。若您不同意上述处理方式，您应避免使用该功能，这不影响您使用其他功能。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不同意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同意</source>
        <translation type="unfinished">同意</translation>
    </message>
    <message>
        <source>重新解析声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下次入会时将更新您的声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定重新解析吗？确定后将删除已保存的声音，下次入会时将更新您的声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">确认</translation>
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
        <translation>人在等候室</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>查看等候室</source>
        <translation>查看等候室</translation>
    </message>
</context>
<context>
    <name>OvMeetingRoomChangeSet</name>
    <message>
        <source>保存失败，服务器未响应</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败（错误码 %1）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvMenuItem</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
</context>
<context>
    <name>OvModifyNameDialog</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>改名</translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation>不支持输入表情和特殊符号</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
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
        <translation>直播</translation>
    </message>
</context>
<context>
    <name>OvNetManagerSettingsPage</name>
    <message>
        <source>自有线路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公共线路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外网</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内网</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished">保存</translation>
    </message>
    <message>
        <source>更改服务器地址后，需要重启客户端生效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代理协议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>域名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入IP地址或域名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选填</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished">密码</translation>
    </message>
    <message>
        <source>同步代理设置失败，请检查浏览器代理设置后重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改代理协议后，需要重启客户端生效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口号输入错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不使用代理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用系统代理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP端口转发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入必填项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>线路选择: 系统默认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvNetTestDTDialog</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络接收</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络丢包</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抖动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>往返时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>乱序</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvNetTestDialog</name>
    <message>
        <source>非常好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>较好</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一般</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>较弱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>很弱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>正在测试你的网络  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前线路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation type="unfinished">系统默认</translation>
    </message>
    <message>
        <source>网络接收:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络发送:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法链接到服务器，请联系您的IT管理员</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvOtherLoginPop</name>
    <message>
        <source>使用认证机构登录</source>
        <translation>使用认证机构登录</translation>
    </message>
    <message>
        <source>使用SSO登录</source>
        <translation>使用SSO登录</translation>
    </message>
</context>
<context>
    <name>OvPlayerAudioBackground</name>
    <message>
        <source>正在播放音频文件</source>
        <translation>正在播放音频文件</translation>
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
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>OvPlayerMenu</name>
    <message>
        <source>顺序播放</source>
        <translation>顺序播放</translation>
    </message>
    <message>
        <source>单个循环</source>
        <translation>单个循环</translation>
    </message>
    <message>
        <source>列表循环</source>
        <translation>列表循环</translation>
    </message>
    <message>
        <source>随机播放</source>
        <translation>随机播放</translation>
    </message>
</context>
<context>
    <name>OvProfileWidget</name>
    <message>
        <source>编辑头像</source>
        <translation>编辑头像</translation>
    </message>
    <message>
        <source>无企业归属</source>
        <translation>无企业归属</translation>
    </message>
    <message>
        <source>个人账号</source>
        <translation>个人账号</translation>
    </message>
    <message>
        <source>创建企业</source>
        <translation>创建企业</translation>
    </message>
    <message>
        <source>下载手机版</source>
        <translation>下载手机版</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>操作指南</translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>退出应用</translation>
    </message>
</context>
<context>
    <name>OvProgressHUD</name>
    <message>
        <source>加载中...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvRePasswordDialog</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>重置密码</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>密码必须由8~16位数字、大小写字母组成</source>
        <translation>密码必须由8~16位数字、大小写字母组成</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>请修改初始密码</source>
        <translation>请修改初始密码</translation>
    </message>
    <message>
        <source>密码必须由8~16位数字、大小写字母和字符组成</source>
        <translation>密码必须由8~16位数字、大小写字母和字符组成</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，重置密码后，才能登录</source>
        <translation>管理员提高了密码的安全强度，重置密码后，才能登录</translation>
    </message>
    <message>
        <source>新密码不能与旧密码相同</source>
        <translation>新密码不能与旧密码相同</translation>
    </message>
    <message>
        <source>两次密码输入不一致</source>
        <translation>两次密码输入不一致</translation>
    </message>
</context>
<context>
    <name>OvRecordSettingsPage</name>
    <message>
        <source>本地录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地录制文件保存地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地录制为所见即所录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云端录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制分辨率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只录制主会场或发言者画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制视频中叠加终端名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>允许多路录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有入会终端声音单独录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有入会终端单独录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强制录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制自动生成会议纪要</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅音频录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅音频录制说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启仅音频录制后，会中开启录制，仅录制会议音频，不录制视频画面</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvRejoinConfDialog</name>
    <message>
        <source>提示</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>检测到您上次异常退出，是否要恢复会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>立即入会</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvSettingsPage</name>
    <message>
        <source>设置</source>
        <translation type="unfinished">设置</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我的云会议室</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>虚拟背景与美颜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个人账号</source>
        <translation type="unfinished">个人账号</translation>
    </message>
    <message>
        <source>网络与服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished">关于</translation>
    </message>
</context>
<context>
    <name>OvShareSelectionCell</name>
    <message>
        <source>白板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音视频文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕的部分区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他视频源</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvShareSelectionWidget</name>
    <message>
        <source>选择共享内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>他人正在共享，发起新共享将替换他人共享，确定继续共享？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享时采集电脑声音</source>
        <translation type="unfinished">共享时采集电脑声音</translation>
    </message>
    <message>
        <source>共享内容时禁止他人批注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐藏视频小窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>优先保障共享视频流畅度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共享屏幕%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建议使用双声道扬声器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检测到您正在使用单声道扬声器，为保证高保真音频分享，需系统支持双声道播放，否则在同时进行共享时采集电脑声音和语音说话时，可能会产生回声。建议使用支持双声道的扬声器，或者关闭共享时采集电脑声音。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仍要共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发起共享</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvSimPlePasswordDialog</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入当前密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation type="unfinished">8-16位数字、大小写字母和字符组成</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两次输入不一致，请检查后重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">确认</translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母和字符组成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation type="unfinished">密码由8~16位数字、大小写字母组成</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OvSpeakerBar</name>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>正在讲话：</source>
        <translation>正在讲话：</translation>
    </message>
    <message>
        <source>开启自己的视频</source>
        <translation>开启自己的视频</translation>
    </message>
    <message>
        <source>关闭自己的视频</source>
        <translation>关闭自己的视频</translation>
    </message>
    <message>
        <source>将自己取消静音</source>
        <translation>将自己取消静音</translation>
    </message>
    <message>
        <source>将自己静音</source>
        <translation>将自己静音</translation>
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
    <name>OvTextBrowser</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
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
        <translation>更多</translation>
    </message>
    <message>
        <source>取消全屏</source>
        <translation>取消全屏</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>主持直播</source>
        <translation>主持直播</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation>主持会议</translation>
    </message>
    <message>
        <source>参会者</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>共享</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>窗口布局</source>
        <translation>窗口布局</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>打开摄像头</source>
        <translation>打开摄像头</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation>关闭摄像头</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>取消静音</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>举手发言</source>
        <translation>举手发言</translation>
    </message>
    <message>
        <source>取消举手</source>
        <translation>取消举手</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>挂断</source>
        <translation>挂断</translation>
    </message>
    <message>
        <source>关闭字幕</source>
        <translation>关闭字幕</translation>
    </message>
    <message>
        <source>开启字幕</source>
        <translation>开启字幕</translation>
    </message>
    <message>
        <source>邀请</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>关闭转写</source>
        <translation>关闭转写</translation>
    </message>
    <message>
        <source>实时转写</source>
        <translation>实时转写</translation>
    </message>
    <message>
        <source>聊天</source>
        <translation>聊天</translation>
    </message>
</context>
<context>
    <name>OvUserAccountSettingsPage</name>
    <message>
        <source>无企业归属</source>
        <translation type="unfinished">无企业归属</translation>
    </message>
    <message>
        <source>账号信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称</source>
        <translation type="unfinished">名称</translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账号</source>
        <translation type="unfinished">账号</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation type="unfinished">邮箱</translation>
    </message>
    <message>
        <source>邮箱修改后，需要打开验证邮件进行激活</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未验证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished">设置</translation>
    </message>
    <message>
        <source>单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>账号安全</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished">密码</translation>
    </message>
    <message>
        <source>修改后，需重新登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished">登录</translation>
    </message>
    <message>
        <source> 自动登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation type="unfinished">退出应用</translation>
    </message>
    <message>
        <source>修改头像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已验证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入邮箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前邮箱%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新邮箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置邮箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱格式有误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称太短，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不支持输入表情和特殊符号</source>
        <translation type="unfinished">不支持输入表情和特殊符号</translation>
    </message>
    <message>
        <source>无法使用该名称，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮箱已存在，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邮件已发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击邮件中的&lt;font color= &apos;%1&apos;&gt;&quot;激活按钮&quot;&lt;/font&gt;，完成邮箱验证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>您确定要退出应用吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>OvVideoSettingsPage</name>
    <message>
        <source>视频输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频镜像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频降噪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强弱光环境调节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation>入会时关闭摄像头</translation>
    </message>
    <message>
        <source>看不到视频?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>故障排查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统默认</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation>未检测到可用摄像头，请插入后重试</translation>
    </message>
    <message>
        <source>摄像头已被其他应用占用，请先关闭其他应用的摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实时降低视频画面噪声，使画面更清晰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在会议场景光照不足或过强时，改善视频体验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● 请确认你的摄像头已接通并开启。
● 检查视频选项以使用正确的网络摄像头。
● 请确认其他程序没有占用你的摄像头。
● 请换一个USB口连接你的摄像头。
● 重启你的电脑。</source>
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
    <name>PassWordDialog</name>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入当前密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母和字符组成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两次输入不一致，请检查后重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">确认</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation type="unfinished">密码由8-16位数字、大小写字母组成</translation>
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
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>演示用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13800000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无企业归属</source>
        <translation type="unfinished">无企业归属</translation>
    </message>
    <message>
        <source>创建企业</source>
        <translation type="unfinished">创建企业</translation>
    </message>
    <message>
        <source>下载手机版</source>
        <translation type="unfinished">下载手机版</translation>
    </message>
    <message>
        <source>支持中心</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxyActions</name>
    <message>
        <source>网络问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>认证方式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请检查用户名或密码是否正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器拒绝了请求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代理连接测试失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代理连接测试成功！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxyAlert</name>
    <message>
        <source>测试结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>代理连接测试失败，网络问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>ProxyDialog</name>
    <message>
        <source>正在测试…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>代理设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>UDP端口转发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS5代理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主机名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步代理设置失败，请检查浏览器代理设置后重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改代理设置后，客户端会自动重启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">确认</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>鉴权认证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished">密码</translation>
    </message>
    <message>
        <source>手动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步默认浏览器代理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不使用代理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口号输入错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  不使用代理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  手动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  同步默认浏览器代理</source>
        <translation type="unfinished"></translation>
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
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>RePasswordDialog</name>
    <message>
        <source>重置密码</source>
        <translation type="unfinished">重置密码</translation>
    </message>
    <message>
        <source>管理员提高了密码的安全强度，重置密码后，才能登录</source>
        <translation type="unfinished">管理员提高了密码的安全强度，重置密码后，才能登录</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码必须:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• 至少为8个字符，最长不超过16个字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• 包含数字、大小写字母和符号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation type="unfinished">确认密码</translation>
    </message>
    <message>
        <source>两次密码不一致，请检查后重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">确认</translation>
    </message>
    <message>
        <source>• 包含数字、大小写字母</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请修改初始密码</source>
        <translation type="unfinished">请修改初始密码</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码必须由8-16位数字、大小写字母和字符组成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码必须由8~16位数字、大小写字母组成</source>
        <translation type="unfinished">密码必须由8~16位数字、大小写字母组成</translation>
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
    <name>RecordSettingsPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>本地录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地录制文件保存地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只录制主会场或者发言者画面（一路）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动多画面录制（多路）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所见即所录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>云端录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制分辨率：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>只录制主会场或发言者画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制视频中叠加终端名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>允许多路录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有入会终端声音单独录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有入会终端单独录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强制录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>录制自动生成会议纪要</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仅音频录制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启仅音频录制后，会中开启录制，仅录制会议音频，不录制视频画面</source>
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
    <name>RegisterWithPhone</name>
    <message>
        <source>验证手机号码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入手机号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证码</source>
        <translation type="unfinished">验证码</translation>
    </message>
    <message>
        <source>输入验证码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished">返回</translation>
    </message>
    <message>
        <source>已有账号，</source>
        <translation type="unfinished">已有账号，</translation>
    </message>
    <message>
        <source>登录入会</source>
        <translation type="unfinished">登录入会</translation>
    </message>
    <message>
        <source>点击验证即表示同意</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation type="unfinished">《服务协议》</translation>
    </message>
    <message>
        <source>和</source>
        <translation type="unfinished">和</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation type="unfinished">《隐私政策》</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation type="unfinished">发送验证码</translation>
    </message>
    <message>
        <source>请输入正确的手机号码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s后重新发送</source>
        <translation type="unfinished">s后重新发送</translation>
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
    <name>ScheduleMeetingDialog</name>
    <message>
        <source>时间     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主题     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发起人    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>您有一个会议即将召开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>我知道了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation type="unfinished">加入会议</translation>
    </message>
</context>
<context>
    <name>ServerConfigDialog</name>
    <message>
        <source>设置服务器</source>
        <translation type="unfinished">设置服务器</translation>
    </message>
    <message>
        <source>请输入服务器地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器地址:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP端口:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS端口:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">确认</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>服务器地址输入非法，请输入有效的地址或IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口号输入错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareConfidentialityTipsWidget</name>
    <message>
        <source>安全提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青禾云会提醒您，请不要在“共享屏幕”的情况下，进行涉及财务转账的操作。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警惕不法分子仿冒公检法、校园借贷和客服等使用“共享屏幕”功能进行诈骗。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知道了(%1s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知道了</source>
        <translation type="unfinished">知道了</translation>
    </message>
</context>
<context>
    <name>ShareMediaPlayer</name>
    <message>
        <source>添加文件</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>播放模式</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>收起列表</source>
        <translation>收起列表</translation>
    </message>
    <message>
        <source>个本地文件</source>
        <translation>个本地文件</translation>
    </message>
    <message>
        <source>展开列表</source>
        <translation>展开列表</translation>
    </message>
</context>
<context>
    <name>ShareMoreWidget</name>
    <message>
        <source>设置</source>
        <translation type="unfinished">设置</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation type="unfinished">键盘</translation>
    </message>
    <message>
        <source>挂断</source>
        <translation type="unfinished">挂断</translation>
    </message>
</context>
<context>
    <name>ShareOtherSourceSelect</name>
    <message>
        <source>网络视频设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>视频输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>请输入正确的网络视频设备地址</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareOtherSourceVideo</name>
    <message>
        <source>播放</source>
        <translation type="unfinished">播放</translation>
    </message>
    <message>
        <source>共享视频流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小化</source>
        <translation type="unfinished">最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished">最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
</context>
<context>
    <name>ShareScreenPage</name>
    <message>
        <source>共享屏幕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本地或会议中共享屏幕，无音视频入会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入云会议号或终端号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不支持与手机号共享桌面,请重新输入云会议室号或终端号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不支持与特服号共享桌面，请重新输入云会议号或终端号</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareScreen_SuspendedWindow</name>
    <message>
        <source>隐藏</source>
        <translation type="unfinished">隐藏</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation type="unfinished">摄像头</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation type="unfinished">麦克风</translation>
    </message>
    <message>
        <source>返回会议</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareToolbar</name>
    <message>
        <source>收起</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareToolbarButton</name>
    <message>
        <source>更多</source>
        <translation type="unfinished">更多</translation>
    </message>
    <message>
        <source>标注</source>
        <translation type="unfinished">标注</translation>
    </message>
    <message>
        <source>参会者</source>
        <translation type="unfinished">参会者</translation>
    </message>
    <message>
        <source>主持会议</source>
        <translation type="unfinished">主持会议</translation>
    </message>
    <message>
        <source>新的共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation type="unfinished">开始录制</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation type="unfinished">停止录制</translation>
    </message>
    <message>
        <source>关闭摄像头</source>
        <translation type="unfinished">关闭摄像头</translation>
    </message>
    <message>
        <source>开启摄像头</source>
        <translation type="unfinished">开启摄像头</translation>
    </message>
    <message>
        <source>静音</source>
        <translation type="unfinished">静音</translation>
    </message>
    <message>
        <source>取消静音</source>
        <translation type="unfinished">取消静音</translation>
    </message>
    <message>
        <source>举手发言</source>
        <translation type="unfinished">举手发言</translation>
    </message>
    <message>
        <source>取消举手</source>
        <translation type="unfinished">取消举手</translation>
    </message>
    <message>
        <source>结束发言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>继续共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束共享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>聊天</source>
        <translation type="unfinished">聊天</translation>
    </message>
</context>
<context>
    <name>ShareToolbarInfoWidget</name>
    <message>
        <source>您的屏幕共享已暂停</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimPlePasswordDialog</name>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码输入有误，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入当前密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-16位数字、大小写字母和字符组成</source>
        <translation type="unfinished">8-16位数字、大小写字母和字符组成</translation>
    </message>
    <message>
        <source>密码由8~16位数字、大小写字母组成</source>
        <translation type="unfinished">密码由8~16位数字、大小写字母组成</translation>
    </message>
    <message>
        <source>确认新密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>两次输入不一致，请检查后重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">确认</translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>您修改的密码与上次相同，请重新输入修改的密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码由8-16位数字、大小写字母组成</source>
        <translation type="unfinished">密码由8-16位数字、大小写字母组成</translation>
    </message>
</context>
<context>
    <name>StartMeetingPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>发起会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您的个人专属会议室, 随时邀请他人召开多方视频会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已设置入会密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>微信邀请</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制入会链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制邀请文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未设置入会密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuspendWaitRoomWidget</name>
    <message>
        <source>等待入会</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主持人稍后邀请您入会</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThirdLoginWindow</name>
    <message>
        <source>其他账号登录</source>
        <translation>其他账号登录</translation>
    </message>
    <message>
        <source>企业的域名</source>
        <translation>企业的域名</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>使用认证机构登录</source>
        <translation>使用认证机构登录</translation>
    </message>
    <message>
        <source>使用SSO登录</source>
        <translation>使用SSO登录</translation>
    </message>
    <message>
        <source>企业域名不存在，请重新输入</source>
        <translation>企业域名不存在，请重新输入</translation>
    </message>
    <message>
        <source>记住企业域名</source>
        <translation>记住企业域名</translation>
    </message>
    <message>
        <source>查找我的企业域名</source>
        <translation>查找我的企业域名</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>第三方登录</source>
        <translation>第三方登录</translation>
    </message>
    <message>
        <source>请选择认证机构</source>
        <translation>请选择认证机构</translation>
    </message>
    <message>
        <source>SSO登录</source>
        <translation>SSO登录</translation>
    </message>
    <message>
        <source>请输入您企业的电子邮件</source>
        <translation>请输入您企业的电子邮件</translation>
    </message>
    <message>
        <source>搜索企业域名</source>
        <translation>搜索企业域名</translation>
    </message>
    <message>
        <source>未找到匹配域名</source>
        <translation>未找到匹配域名</translation>
    </message>
</context>
<context>
    <name>TranslatePassView</name>
    <message>
        <source>英语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationDialog</name>
    <message>
        <source>同声传译</source>
        <translation type="unfinished">同声传译</translation>
    </message>
    <message>
        <source>关闭翻译通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭原音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启原音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择翻译语言通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>TranslatorDialog</name>
    <message>
        <source>英语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同声传译</source>
        <translation type="unfinished">同声传译</translation>
    </message>
    <message>
        <source>管理员已经指定您为传译员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished">确认</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>检查升级</source>
        <translation>检查升级</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>版本号：</translation>
    </message>
    <message>
        <source>您的应用已是新版本</source>
        <translation>您的应用已是新版本</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>检测到新版本</source>
        <translation>检测到新版本</translation>
    </message>
    <message>
        <source>稍后提示</source>
        <translation>稍后提示</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>您当前版本过低，请安装新版本</source>
        <translation>您当前版本过低，请安装新版本</translation>
    </message>
    <message>
        <source>下载中...</source>
        <translation>下载中...</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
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
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation type="unfinished">图片保存失败</translation>
    </message>
</context>
<context>
    <name>VideoSettingsPage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>视频输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频镜像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视频降噪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>强弱光环境调节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation type="unfinished">入会时关闭摄像头</translation>
    </message>
    <message>
        <source>看不到视频?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>点击进行故障排查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专业调试模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未检测到可用摄像头，请插入后重试</source>
        <translation type="unfinished">未检测到可用摄像头，请插入后重试</translation>
    </message>
    <message>
        <source>摄像头已被其他应用占用，请先关闭其他应用的摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实时降低视频画面噪声，使画面更清晰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在会议场景光照不足或过强时，改善视频体验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● 请确认你的摄像头已接通并开启。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● 检查视频选项以使用正确的网络摄像头。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● 请确认其他程序没有占用你的摄像头。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● 请换一个USB口连接你的摄像头。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● 重启你的电脑。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VirtualBackgroundItem</name>
    <message>
        <source>添加图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景虚化</source>
        <translation type="unfinished"></translation>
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
        <translation>人在等候室</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>查看等候室</source>
        <translation>查看等候室</translation>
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
<context>
    <name>annotation_toolbar_save</name>
    <message>
        <source>浏览文件夹</source>
        <translation>浏览文件夹</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>请选择您需要的目的文件夹：</source>
        <translation>请选择您需要的目的文件夹：</translation>
    </message>
    <message>
        <source>若要查看子文件夹，请单击文件夹旁边的符号。</source>
        <translation>若要查看子文件夹，请单击文件夹旁边的符号。</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>无法创建文件夹</translation>
    </message>
</context>
<context>
    <name>annotationdelegate</name>
    <message>
        <source>图片保存失败</source>
        <translation>图片保存失败</translation>
    </message>
</context>
<context>
    <name>confJoinWechatDialog</name>
    <message>
        <source>微信邀请</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>微信扫描二维码，邀请朋友一键入会</source>
        <translation type="unfinished"></translation>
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
        <translation>会议信息</translation>
    </message>
    <message>
        <source>会议号：</source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>复制会议号</source>
        <translation>复制会议号</translation>
    </message>
    <message>
        <source>会议密码：</source>
        <translation>会议密码：</translation>
    </message>
    <message>
        <source>会议链接：</source>
        <translation>会议链接：</translation>
    </message>
    <message>
        <source>复制会议链接</source>
        <translation>复制会议链接</translation>
    </message>
    <message>
        <source>云会议号已复制到剪贴板中</source>
        <translation>云会议号已复制到剪贴板中</translation>
    </message>
</context>
<context>
    <name>joinmeetingwithurl</name>
    <message>
        <source>加入会议</source>
        <translation type="unfinished">加入会议</translation>
    </message>
    <message>
        <source>输入终端号/会议号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议中显示的名字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入会时关闭摄像头</source>
        <translation type="unfinished">入会时关闭摄像头</translation>
    </message>
    <message>
        <source>入会时静音</source>
        <translation type="unfinished">入会时静音</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished">返回</translation>
    </message>
    <message>
        <source>注册账号</source>
        <translation type="unfinished">注册账号</translation>
    </message>
    <message>
        <source>无效的号码，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>会议密码错误，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您确定要退出登录吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>livePlayerWideget</name>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>paint_toolbar_color</name>
    <message>
        <source>黄色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红色</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paint_toolbar_notice</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>青禾云会</source>
        <translation type="unfinished">青禾云会</translation>
    </message>
    <message>
        <source>关闭白板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭白板将会使通话中的所有人退出白板功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您没有权限关闭白板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除白板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    确定清除白板中的所有内容？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>您将清除所有人的标注内容，请确认是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished">确定</translation>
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
        <translation>服务协议和隐私政策</translation>
    </message>
    <message>
        <source>同意 </source>
        <translation>同意 </translation>
    </message>
    <message>
        <source>暂不使用</source>
        <translation>暂不使用</translation>
    </message>
    <message>
        <source>感谢您信任并使用青禾云会！我们非常重视您的隐私保护和个人信息保护，特别提示您阅读并充分理解“服务协议”和“隐私政策”各条款。</source>
        <translation>感谢您信任并使用青禾云会！我们非常重视您的隐私保护和个人信息保护，特别提示您阅读并充分理解“服务协议”和“隐私政策”各条款。</translation>
    </message>
    <message>
        <source>我们会严格按照法律规定存储和使用您的个人信息，未经您同意，我们不会提供给任何第三方进行使用。我们会采用业界领先的安全措施保护您的个人信息安全。 您可以阅读</source>
        <translation>我们会严格按照法律规定存储和使用您的个人信息，未经您同意，我们不会提供给任何第三方进行使用。我们会采用业界领先的安全措施保护您的个人信息安全。 您可以阅读</translation>
    </message>
    <message>
        <source>《服务协议》</source>
        <translation>《服务协议》</translation>
    </message>
    <message>
        <source>和</source>
        <translation>和</translation>
    </message>
    <message>
        <source>《隐私政策》</source>
        <translation>《隐私政策》</translation>
    </message>
    <message>
        <source>了解详细信息。如您同意，请点击“同意”开始接受我们的服务。</source>
        <translation>了解详细信息。如您同意，请点击“同意”开始接受我们的服务。</translation>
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
        <translation>录制完成，录制视频已保存到云会议室管理员的文件夹中</translation>
    </message>
</context>
<context>
    <name>upgrade_detail_dialog</name>
    <message>
        <source>下载完成</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>版本号：</source>
        <translation>版本号：</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>稍后提示</source>
        <translation>稍后提示</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>下载中...</source>
        <translation>下载中...</translation>
    </message>
    <message>
        <source>下载失败</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>检查升级</source>
        <translation>检查升级</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation>版本号</translation>
    </message>
</context>
<context>
    <name>whiteboard</name>
    <message>
        <source>最小化</source>
        <translation type="unfinished">最小化</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished">最大化</translation>
    </message>
    <message>
        <source>关闭白板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在分享白板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还原</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片保存失败</source>
        <translation type="unfinished">图片保存失败</translation>
    </message>
</context>
<context>
    <name>whiteboard_tool</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>铅笔</source>
        <translation type="unfinished">铅笔</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation type="unfinished">荧光笔</translation>
    </message>
    <message>
        <source>擦除</source>
        <translation type="unfinished">擦除</translation>
    </message>
    <message>
        <source>清除</source>
        <translation type="unfinished">清除</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation type="unfinished">颜色</translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished">保存</translation>
    </message>
</context>
</TS>
