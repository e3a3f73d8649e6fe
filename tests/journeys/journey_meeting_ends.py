#!/usr/bin/env python3
"""A meeting ended by someone else says why at once, in its own window, until the home window takes over:
removed by the host (100200303, after the host made the user co-host, whose notice goes with the call) and
ended for everyone by the host (100200306); the home window then repeats a removal. Sampled while it ends, with and without a compositing manager,
the meeting window is never black."""

import time

from endings import check_no_black_frame, watch_end
from journey import Journey, demo_link


def end_of(number, trigger, text, longest, compositor=False, home_notice=None):
    label = f"_{number}" + ("_composited" if compositor else "")
    with Journey(__file__.replace(".py", f"{label}.py"), compositor=compositor, time_scale=0.25) as j:
        j.launch(demo_link(number=number))
        meeting = j.wait_window("MeetingWindow", timeout=20)
        j.wait_log(rf"call {number} connected", timeout=20)
        j.wait_log(trigger, timeout=30)
        ended = time.monotonic()
        j.wait_text(text, within=meeting, timeout=1.5)
        j.check(time.monotonic() - ended < 1.5, f"{text!r} shows at once")
        shown = [w.role for w in j.windows()]
        j.check("OvDialog" not in shown and "OvSpeakerBar" not in shown,
                f"no notice or speaker bar of the ended call stays over it: {shown}")
        j.shot("ended")
        frames = watch_end(j, longest + 3, until=lambda: j.window("MeetingWindow") is None)
        check_no_black_frame(j, frames, text)
        # Home came before the meeting window went: no moment shows the desktop between them.
        j.check(j.window("OvHomeWidget") is not None, "the home window is there as the meeting window goes")
        on_screen = time.monotonic() - ended
        j.check(on_screen <= longest + 1, f"the window closes after its notice: {on_screen:.1f} s")
        home = j.wait_window("OvHomeWidget", timeout=10)
        if home_notice:
            # The home window repeats it, as the meeting window is gone.
            notice = j.wait_window("OvDialog", timeout=5)
            j.wait_text(home_notice, within=notice, timeout=5)
            j.check(max(j.windows(), key=lambda w: w.stacking).role == "OvDialog", "the notice is on top")
        j.shot("home")


end_of("100200303", r"Alice Zhang removes you", "您已被主持人移出会议", 3, home_notice="您已被主持人移出会议")
end_of("100200306", r"Alice Zhang ends 100200306 for everyone", "主持人已结束会议", 1)
# A compositing manager keeps what a window last drew: no black frame there either.
end_of("100200303", r"Alice Zhang removes you", "您已被主持人移出会议", 3, compositor=True)
