"""The settings window's menu as a user sees it: the entries showing, top to bottom, and one entry."""


def entries(j, settings, names):
    """The entries showing among `names`, top to bottom (an entry's own text label left aside)."""
    found = [e for e in j.find_all(within=settings) if e.name in names and e.role != "label"]
    return [e.name for e in sorted(found, key=lambda e: e.y)]


def entry(j, settings, name):
    return j.wait_until(lambda: next((e for e in j.find_all(name, within=settings) if e.role != "label"), None),
                        5, f"the entry {name}")
