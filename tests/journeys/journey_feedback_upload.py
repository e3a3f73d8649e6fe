#!/usr/bin/env python3
"""The quick-feedback dialog from the settings window's About page: the 448 x 356 dialog, which the upload keeps in
place; a comment with "fail" ends on "日志上传失败" and "重新上传" sends it again; "fb-note", Return, "42" and "提交" send
the comment "fb-note42", the bar fills and "日志上传成功" shows the stand-in's log id; closing during an upload
cancels it."""

import re

from journey import Journey

from settingsmenu import entry

FEEDBACK_BUTTON = "^(意见反馈|快速反馈)$"
GREEN = (38, 194, 129)

# The stand-in's uploads take three times their 1.5 s, so that the upload page can be seen and closed; its
# reminder and announcement then come long after the journey.
with Journey(__file__, time_scale=3) as j:
    home = j.signed_in_home()
    j.click(j.find("设置", role="check box", within=home))
    settings = j.wait_window("OvSettingsPage")
    j.click(entry(j, settings, "关于"))

    def open_feedback():
        j.click(j.find(match=FEEDBACK_BUTTON, role="push button", within=settings))
        dialog = j.wait_window("OvFeedbackSettingsPage")
        # The 448 px form, inside the frameless window's border of 1 px, or its shadow of 4 px where a
        # compositor draws one; as high as the upload pages, with the service panel hidden.
        dialog = j.wait_until(lambda: next((w for w in [j.window("OvFeedbackSettingsPage")]
                                            if w and w.w - 448 in (0, 2, 8) and w.h == 356), None), 5,
                              "the dialog at 448 x 356")
        j.find("快速反馈", within=dialog)
        return dialog

    def write(dialog, *steps):
        j.click(j.find("请输入您的宝贵意见和建议", within=dialog))
        for step in steps:
            if step == "Return":
                j.key("Return")
            else:
                j.type_text(step)

    # A comment holding "fail" fails after the engine's first report; the retry sends it again.
    dialog = open_feedback()
    j.check(not j.find("提交", role="push button", within=dialog).enabled, "no submit without a comment")
    j.shot("editing")
    write(dialog, "please fail")
    mark = j.log_mark()
    j.click(j.find("提交", role="push button", within=dialog))
    j.wait_log(r'logUpload kind 0 comment "please fail"', after=mark)
    j.wait_text("日志上传失败", within=dialog)
    j.find("重新上传", role="push button", within=dialog)
    j.shot("failed")
    mark = j.log_mark()
    j.click(j.find("重新上传", role="push button", within=dialog))
    j.wait_log(r'logUpload kind 0 comment "please fail"', after=mark)
    j.wait_log(r"logUpload \d+ failed \(7\)", after=mark)
    j.wait_text("日志上传失败", within=dialog)
    j.click(j.find("取消", role="push button", within=dialog))
    j.wait_window_gone("OvFeedbackSettingsPage")

    # The comment typed over two lines goes as one; the bar fills and the stand-in's id shows.
    dialog = open_feedback()
    write(dialog, "fb-note", "Return", "42")
    mark = j.log_mark()
    j.click(j.find("提交", role="push button", within=dialog))
    j.wait_log(r'logUpload kind 0 comment "fb-note42"', after=mark)
    j.wait_text("正在上传日志", within=dialog)
    uploading = j.window("OvFeedbackSettingsPage")
    j.check((uploading.x, uploading.y, uploading.h) == (dialog.x, dialog.y, dialog.h),
            f"the upload page keeps the dialog where it was: {uploading}, not {dialog}")
    j.shot("uploading")
    line = j.wait_log(r"logUpload \d+ succeeded with the log id LOG-[0-9A-F]{8}", after=mark, timeout=20)
    log_id = re.search(r"LOG-[0-9A-F]{8}", line).group(0)
    j.wait_text("日志上传成功", within=dialog)
    j.find(log_id, within=dialog)
    dialog = j.window("OvFeedbackSettingsPage")
    j.check(dialog.h == 356, f"the dialog stays 356 px high: {dialog}")
    # The success page's 300 px bar, the lowest green in the middle, is full: green from end to end.
    picture = j.capture(dialog)
    border = (dialog.w - 448) // 2
    rows = [y for y in range(dialog.h) if picture.getpixel((dialog.w // 2, y)) == GREEN]
    j.check(rows, "the success page shows its bar")
    j.check(all(picture.getpixel((x, rows[-1] - 3)) == GREEN for x in (border + 74 + 4, border + 74 + 296)),
            "the bar reaches 100 %")
    j.check(not j.find_all("复制日志ID", within=dialog), "this edition copies no log id")
    j.shot("succeeded")
    j.click(j.find("关闭", role="push button", within=dialog))
    j.wait_window_gone("OvFeedbackSettingsPage")

    # Closed during the upload, the dialog cancels it.
    dialog = open_feedback()
    write(dialog, "cancel me")
    mark = j.log_mark()
    j.click(j.find("提交", role="push button", within=dialog))
    j.wait_log(r'logUpload kind 0 comment "cancel me"', after=mark)
    j.click(j.find("取消", role="push button", within=dialog))
    j.wait_window_gone("OvFeedbackSettingsPage")
    j.wait_log(r"logUpload \d+ cancelled", after=mark)
    j.shot("cancelled")
