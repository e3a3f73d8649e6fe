"""The settings window's menu as a user sees it: the entries showing, top to bottom, and one entry; and the
home window's sign-in prompts answered before the settings are opened."""


def entries(j, settings, names):
    """The entries showing among `names`, top to bottom (an entry's own text label left aside)."""
    found = [e for e in j.find_all(within=settings) if e.name in names and e.role != "label"]
    return [e.name for e in sorted(found, key=lambda e: e.y)]


def entry(j, settings, name):
    return j.wait_until(lambda: next((e for e in j.find_all(name, within=settings) if e.role != "label"), None),
                        5, f"the entry {name}")


def answer_sign_in_prompts(j):
    """The demo account's reminder of its upcoming meeting (25 s into the script) and its announcement (30 s)
    come first; the user answers both, so that neither arrives in the middle of the settings."""
    reminder = j.wait_window("ScheduleMeetingDialog", timeout=40)
    j.click(j.find("我知道了", role="push button", within=reminder))
    j.wait_window_gone("ScheduleMeetingDialog", timeout=5)
    notice = j.wait_window("NoticeCenterWeb", timeout=30)
    j.click(j.find("关闭", within=notice))
    j.wait_window_gone("NoticeCenterWeb")
