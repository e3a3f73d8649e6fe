#!/usr/bin/env python3
"""The settings window's "个人账号": the demo account with its enterprise and unverified address; "修改" → "DemoUser2" →
"确定" renames it through the engine (the avatar's card shows it whole), "Demo User" is refused in the dialog and
never sent; "验证" sends the mail ("邮件已发送") and the address reads "已验证" once the stand-in verifies it; the photo
opens the avatar editor; "退出应用" → "退出应用" ends the client with exit code 0."""

import re

from journey import Journey

from settingsmenu import answer_sign_in_prompts, entry


def settled_window(j, role, text):
    """The dialog once its text shows, taken again then: it may still be placed after it was first mapped."""
    j.wait_window(role, timeout=5)
    j.wait_text(text, timeout=10)
    def showing():
        window = j.window(role)
        return window if window and j.find_all(match=re.escape(text), within=window) else None

    return j.wait_until(showing, 10, f"{role} showing {text}")


def rename(j, settings, name):
    j.click(j.find("修改", role="push button", within=settings))
    dialog = settled_window(j, "nameDialog", "修改名称")
    field = j.wait_until(lambda: next((e for e in j.find_all(within=dialog) if e.role == "text"), None), 5,
                         "the name field")
    j.click(field)

    def erased():
        # One character at a time, until the field reads empty: keys sent before it has the input are lost.
        if j.value(field) == "":
            return True
        j.key("End")
        j.key("BackSpace")
        return False

    j.wait_until(erased, 10, "the name field emptied")
    j.type_text(name)
    j.wait_until(lambda: j.value(field) == name, 5, f"the name field holding {name}")
    return dialog


# As scripts/run.sh starts it: with a compositing manager, which paints the translucent bubbles.
with Journey(__file__, time_scale=0.4, compositor=True) as j:
    home = j.signed_in_home()
    answer_sign_in_prompts(j)

    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    mark = j.log_mark()
    j.click(entry(j, settings, "个人账号"))
    for text in ("演示用户", "Velmora 演示企业", "demo@velmora.invalid", "未验证", "验证", "账号信息", "账号安全"):
        j.wait_text(text, within=settings)
    j.wait_log(r"getEnterpriseConfig demo answers 1", after=mark, timeout=5)
    j.check(j.pixel(settings.x + settings.w // 2, settings.y + settings.h - 20) == (255, 255, 255),
            "the account page is drawn white")
    j.shot("account-page")

    # The e-mail tip explains the verification while the pointer is over it.
    tip = j.find("邮箱修改后，需要打开验证邮件进行激活", role="push button", within=settings)
    j.move(*tip.centre)
    bubble = j.wait_window("OvBubbleWidget", timeout=5)
    j.check(bubble.y + bubble.h <= tip.y + 8, f"the tip's bubble stands above the button: {bubble} {tip}")
    j.shot("email-tip")
    j.move(settings.x + 40, settings.y + settings.h - 40)
    j.wait_window_gone("OvBubbleWidget", timeout=5)

    # A name with a blank is refused in the dialog and never sent.
    mark = j.log_mark()
    dialog = rename(j, settings, "Demo User")
    j.shot("name-dialog")
    j.click(j.find("确定", role="push button", within=dialog))
    j.wait_text("不支持输入表情和特殊符号", within=dialog)
    j.shot("name-refused")
    j.check(not j.log_lines(r"updateProfile displayName", after=mark), "the refused name is not sent")
    j.click(j.find("取消", role="push button", within=dialog))
    j.wait_window_gone("nameDialog")

    dialog = rename(j, settings, "DemoUser2")
    j.click(j.find("确定", role="push button", within=dialog))
    j.wait_window_gone("nameDialog")
    j.wait_log(r"updateProfile displayName DemoUser2 answers 0", after=mark, timeout=5)
    j.wait_log(r"display name changed to DemoUser2", after=mark, timeout=5)
    j.wait_until(lambda: len([e for e in j.find_all("DemoUser2", within=settings) if e.role == "label"]) >= 2,
                 5, "the header and the name row show DemoUser2")
    j.shot("renamed")

    # The avatar's card at home names the account whole, with the room it has.
    j.click(j.find("关闭", role="push button", within=settings))
    j.wait_window_gone("OvSettingsPage")
    j.click(j.find("个人信息", within=home))
    j.wait_until(lambda: any(e.name == "DemoUser2" for e in j.find_all(role="label", within=home)), 5,
                 "the card naming DemoUser2 whole")
    j.shot("card-renamed")
    j.click(j.find("个人信息", within=home))
    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    j.click(entry(j, settings, "个人账号"))
    j.wait_text("DemoUser2", within=settings)

    # "验证" sends the address; the stand-in verifies it a while later.
    mark = j.log_mark()
    j.click(j.find("验证", role="push button", within=settings))
    sent = settled_window(j, "emailSentDialog", "邮件已发送")
    j.wait_log(r"updateProfile email demo@velmora.invalid answers 0", after=mark, timeout=5)
    j.shot("mail-sent")
    j.click(j.find("确定", role="push button", within=sent))
    j.wait_window_gone("emailSentDialog")
    j.wait_text("已验证", within=settings, timeout=10)
    j.find("修改", role="push button", within=settings)
    j.shot("verified")

    # The photo opens home's avatar editor.
    j.click(j.find("修改头像", role="push button", within=settings))
    editor = settled_window(j, "OvEditUserHeadWidget", "关闭")
    j.shot("avatar-editor")
    j.click(j.find("关闭", role="push button", within=editor))
    j.wait_window_gone("OvEditUserHeadWidget")

    # The quit asks first, then ends the client without signing out.
    mark = j.log_mark()
    j.click(j.find("退出应用", role="push button", within=settings))
    confirm = settled_window(j, "quitDialog", "您确定要退出应用吗？")
    j.shot("quit-confirmation")
    j.click(j.find("退出应用", role="push button", within=confirm))
    code = j.wait_client_exit(20)
    j.check(code == 0, f"the client ends with exit code 0: {code}")
    j.check(not j.log_lines(r"\blogout\b", after=mark), "no sign-out reaches the engine")
