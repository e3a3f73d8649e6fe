#!/usr/bin/env python3
"""The in-meeting chat of 100200301: the preview bubble and badge while the chat is away, the chat window at
the right edge holding the message that came before it first showed, where a sent message is answered, the
chat's files: a file opened and saved, the chat record exported; and the host's switch that closes the chat
and brings it back with a page that answers again."""

import os

from journey import Journey, Rect, demo_link

LINK_BLUE = (0, 0, 238)
MESSAGE_BOX = (240, 242, 245)


def link_lines(j, chat, top, bottom):
    """The lines of links between top and bottom in the chat page, top to bottom, each its link words left to
    right."""
    image = j.capture(Rect(chat.x, chat.y + top, chat.w, bottom - top))
    width, height = image.size
    pixels = image.load()
    lines, last_row = [], None
    for y in range(height):
        xs = [x for x in range(width) if pixels[x, y][:3] == LINK_BLUE]
        if len(xs) < 4:
            continue
        clusters, start, last = [], xs[0], xs[0]
        for x in xs[1:]:
            if x - last > 8:
                clusters.append((start, last))
                start = x
            last = x
        clusters.append((start, last))
        words = [(chat.x + (a + b) // 2, chat.y + top + y - 5) for a, b in clusters]
        # Rows of blue close together are one line of text; its lowest row (the underline) places its words.
        if last_row is not None and y - last_row <= 12:
            lines[-1] = words
        else:
            lines.append(words)
        last_row = y
    return lines


def page_painted(j, chat):
    return j.pixel(chat.x + chat.w // 2, chat.y + 300) == (255, 255, 255)


def type_message(j, chat, text):
    j.click_at(chat.x + 210, chat.y + 539)
    # Keys typed before the window manager hands the chat window the input go to the meeting window.
    j.wait_until(lambda: j.active_window() == chat.id, 5, "the chat window with the input")
    j.type_text(text)


with Journey(__file__) as j:
    j.launch(demo_link(number="100200301", pwd="1234"))
    meeting = j.wait_window("MeetingWindow", timeout=30)
    j.wait_log(r"call 100200301 connected", timeout=30)
    j.wait_log(r"standin-chat: loaded", timeout=30)
    chat_button = j.find("聊天", within=meeting)

    # About 10 s after joining Alice's message comes as a bubble over "聊天" with the badge 1. The bubble
    # lasts 3 s: it is seen by its white box, then read in one look.
    j.wait_log(r"standin-chat: call messageFromH5 .*大家好", timeout=20)
    in_bubble = (chat_button.centre[0] - 110, chat_button.y - 80)
    j.wait_until(lambda: j.pixel(*in_bubble) == (255, 255, 255), 3, "the bubble's white box")
    j.shot("bubble")
    # A new widget reaches the accessibility bus a moment after it shows.
    wanted = {"Alice Zhang", "对所有人说：", "大家好，会议资料已上传 [表情]", "1"}
    shown = j.wait_until(lambda: (lambda s: s if wanted <= set(s) else None)(
        {e.name: e for e in j.elements(within=meeting)}), 2.5,
        "the bubble naming the sender, the receivers and the message, and the badge counting 1")
    preview = shown["大家好，会议资料已上传 [表情]"]
    j.check(abs(preview.centre[0] - chat_button.centre[0]) < 130 and preview.y < chat_button.y,
            f"the bubble stands over the chat button: {preview} / {chat_button}")
    j.wait_gone("大家好，会议资料已上传 [表情]", timeout=6)

    # "聊天" opens the chat window flush right, vertically centred; "hello" is answered, the count stays 0.
    j.click(chat_button)
    chat = j.wait_window("IMWindow")
    j.check((chat.x + chat.w, chat.w, chat.h) == (1920, 360, 580), f"the chat window at the right edge: {chat}")
    j.check(abs(chat.y - (1080 - 580) // 2) <= 1, f"the chat window centred vertically: {chat}")
    j.check(chat.title.startswith("聊天"), f"the chat window's title: {chat.title}")
    j.wait_until(lambda: page_painted(j, chat), 15, "the chat page painted")
    # Alice's message came before the chat window first showed: the page has it as its first message.
    first_message = Rect(chat.x + 12, chat.y + 86, 170, 16)
    j.wait_until(lambda: (j.dominant_colour(first_message) or ())[:3] == MESSAGE_BOX, 5,
                 "the message that came before the window first showed, on the page")
    j.wait_gone("1", role="label", within=Rect(chat_button.x, chat_button.y - 40, 60, 40), timeout=5)
    type_message(j, chat, "hello")
    j.click_at(chat.x + 327, chat.y + 539)
    j.wait_log(r"standin-chat: sent to all: hello")
    j.wait_log(r"standin-chat: call messageFromH5 .*收到：hello")
    j.shot("answered")
    j.check(not j.find_all("1", role="label", within=Rect(chat_button.x, chat_button.y - 40, 60, 40)),
            "no badge while the chat is shown")

    # Closed by its button, the chat brings bubbles again: Alice's picture at 30 s.
    j.click(j.find("关闭", role="push button", within=chat))
    j.wait_window_gone("IMWindow")
    mark = j.log_mark()
    j.wait_log(r"standin-chat: call messageFromH5 .*\"msgType\":1", after=mark, timeout=20)
    inside = (preview.x - 10, preview.y + preview.h // 2)
    j.wait_until(lambda: j.pixel(*inside) == (255, 255, 255), 3, "the bubble again where the first one stood")
    j.shot("bubble-again")

    # Opened again from the bubble; 5 s after the picture agenda.txt comes into the open chat.
    j.click_at(*inside)
    chat = j.wait_window("IMWindow")
    j.wait_until(lambda: page_painted(j, chat), 15, "the chat page painted again")
    j.wait_log(r"standin-chat: call messageFromH5 .*\"msgType\":2", after=mark, timeout=20)
    lines = j.wait_until(lambda: (lambda ls: ls if len(ls) >= 2 and len(ls[-1]) >= 3 else None)(
        link_lines(j, chat, 40, 515)), 10, "the file's links below the picture's")
    links = lines[-1]
    j.shot("file")

    # "打开" downloads 议程.txt and opens it.
    j.click_at(*links[0])
    j.wait_log(r"chat download of https://standin.velmora.invalid/chat/files/agenda.txt written", after=mark)
    j.wait_log(r"IMManager::_openIMFile (opened|failed,) localStorePath=.*/议程\.txt", after=mark)
    j.wait_log(r"standin-chat: imFileDownloadStatus .* 2", after=mark)

    # "另存为" offers the Downloads folder; the file is saved there.
    j.click_at(*links[1])
    j.wait_window("QFileDialog")
    j.shot("save-as")
    j.key("Return")
    j.wait_window_gone("QFileDialog")
    saved = os.path.join(j.home, "Downloads", "议程.txt")
    j.wait_until(lambda: os.path.isfile(saved), 5, f"{saved} saved")

    # "导出聊天记录" saves the chat record as a text file.
    j.click_at(chat.x + 50, chat.y + 563)
    j.wait_log(r"chat download of https://standin.velmora.invalid/chat/saveChatMsg written", after=mark)
    j.wait_window("QFileDialog")
    j.key("Return")
    j.wait_window_gone("QFileDialog")
    record = os.path.join(j.home, "Downloads", "聊天记录.txt")
    j.wait_until(lambda: os.path.isfile(record), 5, f"{record} saved")
    with open(record, encoding="utf-8") as text:
        j.check("Alice Zhang" in text.read(), "the record names the messages' senders")
    j.shot("exported")

    # At 55 s the host switches the chat off and it closes with a notice.
    j.wait_log(r"the host switches the chat off", timeout=40)
    j.wait_window_gone("IMWindow")
    j.wait_text("主持人已经关闭聊天权限", timeout=5)
    j.shot("switched-off")

    # 10 s later it works again: the page loads anew and answers a message. The page may load before this
    # look reads the switch, so both are looked for after the switch-off.
    mark = j.log_mark()
    j.wait_log(r"the host switches the chat on", after=mark, timeout=30)
    j.wait_log(r"standin-chat: loaded", after=mark, timeout=15)
    j.click(j.find("聊天", within=meeting))
    chat = j.wait_window("IMWindow")
    j.wait_until(lambda: page_painted(j, chat), 15, "the chat page painted anew")
    type_message(j, chat, "again")
    j.click_at(chat.x + 327, chat.y + 539)
    j.wait_log(r"standin-chat: sent to all: again", after=mark)
    j.wait_log(r"standin-chat: call messageFromH5 .*收到：again", after=mark)
    j.shot("answered-again")
