#!/usr/bin/env python3
"""Without a compositing manager the pop-ups are framed by a thin grey line: the resume offer after a crash,
the "more" menu and the quick meeting's drop-down. Nothing black shows where a shadow would be drawn, and
a menu's rows stay inside its frame, its right edge drawn like the others."""

from journey import Journey
from popups import check_popup_edges, thin_frame_faults

with Journey(__file__, env={"ROOKSDK_STANDIN_ABORT_AFTER": "2"}) as j:
    check_popup_edges(j, thin_frame_faults, "frame")
