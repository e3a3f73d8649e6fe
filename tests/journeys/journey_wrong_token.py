#!/usr/bin/env python3
"""A launch link whose token the server refuses: the client says the login has expired and asks for a new
sign-in, in the account rules' words, not that the server cannot be reached."""

from journey import Journey, demo_link

with Journey(__file__) as j:
    j.launch(demo_link(loginToken="no-such-token"))
    j.wait_log(r"登录凭证无效|5705", timeout=20)
    j.wait_text("您的登录认证已经失效，请重新登录", timeout=15)
    j.check(not j.find_all("无法连接服务器，请稍后重试"), "no word of an unreachable server")
    j.shot("token-refused")
