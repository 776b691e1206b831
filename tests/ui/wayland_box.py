"""On Wayland: 二进制 with every field empty opens the message box; through
AT-SPI its title bar is the window's own, with a close button beside 确定."""
from atspi_check import application, fail, find, press, toplevel, waitfor, walk

app = waitfor("the application Tessarin", application)
window = waitfor("the window", lambda: toplevel(app, ["frame"], "Tessarin"))
press(find(window, "push button", "二进制"))
box = waitfor("a message box titled 警告！", lambda: toplevel(app, ["alert", "dialog"], "警告！"))
buttons = sorted(n.name for n in walk(box) if n.getRoleName() == "push button")
if buttons != sorted(["确定", "关闭"]):
    fail("the box offers %r, not 确定 and its title bar's 关闭" % buttons)
print("AT-SPI: the message box has its own title bar")
