#!/usr/bin/env python3
"""Sharing media files: "共享" → "音视频文件" → demo.mp4 opens the 960 x 628 player titled "demo.mp4" with the
engine's dark blue page and the running time; the play button pauses and resumes; the fold tab folds the
playlist over the video; a 4K video is refused with its toast; an mp3 added to the list follows when the
video ends and shows the turning record; the play-mode menu and the full screen work; closing the player
ends the share."""

import os

from journey import Journey, Rect, demo_link, near

DARK_BLUE = (20, 40, 120)
RECORD_LABEL = (58, 124, 255)
MENU = (42, 46, 51)


def media_file(j, name):
    path = os.path.join(j.home, name)
    with open(path, "wb") as f:
        f.write(b"\0" * 64)
    return path


def choose_in_dialog(j, path):
    j.wait_window("QFileDialog")
    j.type_text(path)
    j.key("Return")
    j.wait_window_gone("QFileDialog")


with Journey(__file__, compositor=True) as j:
    demo = media_file(j, "demo.mp4")
    song = media_file(j, "song.mp3")
    too_large = media_file(j, "4k.mp4")
    videos = os.path.join(j.home, "Videos")
    os.makedirs(videos)
    j.launch(demo_link(number="100200300"))
    meeting = j.wait_window("MeetingWindow", timeout=20)
    joined = j.log_mark()
    j.wait_log(r"call 100200300 connected")
    j.wait_online()

    j.click(j.find("共享", within=meeting))
    j.wait_window("OvShareSelectionWidget")
    j.click(j.find("音视频文件"), double=True)
    # The first dialog starts in the user's videos folder and speaks Chinese.
    dialog = j.wait_window("QFileDialog")
    j.wait_text("查找范围：", within=dialog)
    j.check(any(videos in t for t in j.texts(dialog)), f"the dialog starts in {videos}: {j.texts(dialog)}")
    j.shot("media-dialog")
    choose_in_dialog(j, demo)

    player = j.wait_window("ShareMediaPlayer")
    j.check((player.w, player.h) == (960, 628), f"the player is 960 x 628, not {player.w} x {player.h}")
    j.wait_text("demo.mp4", within=player)
    j.wait_text("1个本地文件", within=player)
    j.wait_log(r"startContentCapture type:3 source:.*demo\.mp4", after=joined)
    j.wait_log(r"startContentSharing mode:3 second:1", after=joined)
    # The video area right of the 220-pixel playlist shows the engine's page of the played file.
    video = Rect(player.x + 220, player.y + 32, 740, 540)
    j.wait_until(lambda: near(j.pixel(video.x + 40, video.y + 40), DARK_BLUE, 30), 10,
                 "the played video's dark blue page")
    j.wait_text("/00:20", within=player)
    j.wait_until(lambda: any(t.startswith("00:0") and not t.startswith("00:00/") for t in j.texts(player)), 5,
                 "the running time")
    j.shot("playing-demo")

    j.click(j.find("暂停", role="push button", within=player))
    j.wait_log(r"pauseContentCapture", after=joined)
    resume = j.find("播放", role="push button", within=player)
    j.shot("paused")
    j.click(resume)
    j.wait_log(r"resumeContentCapture", after=joined)
    j.find("暂停", role="push button", within=player)

    # An mp3 added to the list follows when the video ends, with the turning record (below).
    j.click(j.find("添加文件", role="push button", within=player))
    choose_in_dialog(j, song)
    j.wait_text("2个本地文件", within=player)

    # A video above 1080p is refused with the toast; the playlist keeps its two files.
    j.click(j.find("添加文件", role="push button", within=player))
    choose_in_dialog(j, too_large)
    toast = j.wait_text("视频分辨率过高，目前不支持超过1080p的视频共享")
    j.shot("too-large-refused")
    j.check(player.contains(toast), f"the toast {toast} shows over the player {player}")
    j.check(near(j.pixel(toast.x + 1, toast.y + 1), (255, 255, 255), 30), "the toast's white ground is seen")
    j.check(not j.log_lines(r"startContentCapture type:3 source:.*4k\.mp4", after=joined),
            "the 4K video is never captured")
    j.wait_text("2个本地文件", within=player)

    # The fold tab over the video hides the playlist and brings it back.
    j.click(j.find("收起列表", role="push button"))
    j.wait_until(lambda: near(j.pixel(player.x + 4, video.y + 40), DARK_BLUE, 30), 5,
                 "the video over the folded playlist's place")
    j.shot("playlist-folded")
    j.click(j.find("展开列表", role="push button"))
    j.wait_until(lambda: not near(j.pixel(player.x + 200, video.y + 40), DARK_BLUE, 30), 5,
                 "the playlist back")

    j.wait_log(r"startContentCapture type:3 source:.*song\.mp3", after=joined, timeout=40)
    j.wait_text("song.mp3", within=player)
    # The record, 230 pixels wide, 132 below the area's top; its blue label around the spindle.
    record_centre = (video.x + video.w // 2, video.y + 132 + 115)
    j.wait_until(lambda: near(j.pixel(record_centre[0], record_centre[1] - 15), RECORD_LABEL, 60), 10,
                 "the record in the audio picture")
    first = j.capture(Rect(record_centre[0] - 60, record_centre[1] - 60, 120, 120))
    j.wait_until(lambda: j.capture(Rect(record_centre[0] - 60, record_centre[1] - 60, 120, 120)).tobytes()
                 != first.tobytes(), 5, "the record turning")
    j.shot("playing-song")

    # The play-mode menu (a pop-up, which the accessibility tree leaves out) opens 5 pixels below its button
    # with four 38-pixel entries; a choice closes it.
    mode_button = j.find("播放模式", role="push button", within=player)
    j.click(mode_button)
    menu_top = mode_button.y + mode_button.h + 5
    entry = lambda i: (mode_button.x + 40, menu_top + 19 + 38 * i)
    j.wait_until(lambda: near(j.pixel(mode_button.x + 4, menu_top + 4 + 38 * 3), MENU, 12), 5, "the menu's four entries")
    j.shot("play-modes")
    j.click_at(*entry(1))
    j.wait_until(lambda: not near(j.pixel(mode_button.x + 4, menu_top + 4 + 38 * 3), MENU, 12), 5, "the menu closed")

    # The maximise button fills the screen and brings the player back to its size.
    j.click(j.find("最大化", role="push button", within=player))
    j.wait_until(lambda: (j.window("ShareMediaPlayer").w, j.window("ShareMediaPlayer").h) == (1920, 1080), 5,
                 "the player over the whole screen")
    j.shot("full-screen")
    # Over the whole screen other windows' buttons of that name lie within the player: take the one in its
    # title bar.
    j.click(j.find("最大化", role="push button", within=Rect(0, 0, 1920, 32)))
    j.wait_until(lambda: (j.window("ShareMediaPlayer").w, j.window("ShareMediaPlayer").h) == (960, 628), 5,
                 "the player back at 960 x 628")
    j.wait_until(lambda: (j.window("ShareMediaPlayer").x, j.window("ShareMediaPlayer").y) == (player.x, player.y),
                 5, "the player back where it stood")

    j.click(j.find("关闭", role="push button", within=Rect(player.x, player.y, player.w, 32)))
    j.wait_window_gone("ShareMediaPlayer")
    j.wait_log(r"stopContentSharing", after=joined)
    j.shot("share-ended")
