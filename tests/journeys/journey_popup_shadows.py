#!/usr/bin/env python3
"""Under a compositing manager the pop-ups cast a soft shadow on what lies beneath, fading from their rounded
edges: the resume offer after a crash, the "more" menu and the quick meeting's drop-down. Nothing black."""

from journey import Journey
from popups import check_popup_edges, soft_shadow_faults

with Journey(__file__, compositor=True, env={"ROOKSDK_STANDIN_ABORT_AFTER": "2"}) as j:
    check_popup_edges(j, soft_shadow_faults, "shadow")
