"""The running window as a screen reader sees it, through AT-SPI.

Finds the application named Tessarin, checks that every control has a role
and a name and that the banner describes the pattern it shows, converts
through the fields' EditableText and the buttons' actions, reads the output's
text, reads a message box, reads a field's context menu, presses buttons with the
real keyboard, opens 转换步骤 from the output's menu, reads it, its choices and
its picture, works it toward zero and copies it, opens 比较各字序 from the bit fields' menu by keyboard, reads and ranks its
rows and chooses one, and works 0.1 + 0.2 in 浮点运算.
    atspi_check.py [TREE_FILE [MENU_SCREENSHOT]]
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BITS = "01000000010010010000111111010000"
MENU = ["撤销", "重做", "剪切", "复制", "粘贴", "删除", "全选"]
OUTPUT_MENU = ["复制", "复制十六进制", "复制精确值", "复制为", "全选", "显示转换步骤…", "浮点运算…"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def waitfor(what, probe, seconds=20, context=lambda: ""):
    """Polls probe() until it gives something true; fails after the deadline."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # an object may go away while it is read
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("timed out waiting for " + what + context())


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def textof(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def application():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.name == "Tessarin" and app.childCount > 0:
            return app
    return None


def toplevel(app, roles, name=None):
    for window in children(app):
        if window is not None and window.getRoleName() in roles:
            if name is None or window.name == name:
                return window
    return None


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    fail("no %s named %r" % (role, name))


def press(button):
    button.queryAction().doAction(0)


def settext(field, text):
    field.queryEditableText().setTextContents(text)
    waitfor("%s to hold %r" % (field.name, text), lambda: textof(field) == text)


def describe(root, depth=0):
    text = textof(root)
    line = "%s%s %r" % ("  " * depth, root.getRoleName(), root.name)
    if root.description:
        line += " description=%r" % root.description
    if text is not None:
        line += " text=%r" % text
    lines = [line]
    for child in children(root):
        lines += describe(child, depth + 1)
    return lines


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def keyto(node, *keys):
    """Focuses node and sends keys from the real keyboard; the X focus follows
    the pointer, so the pointer rests on the node first (the server handles
    the move before the keys; --sync would wait forever on a pointer that is
    already there)."""
    x, y = centre(node)
    xdotool("mousemove", str(x), str(y))
    node.queryComponent().grabFocus()
    waitfor(node.name + " to take focus",
            lambda: node.getState().contains(pyatspi.STATE_FOCUSED))
    xdotool("key", *keys)


def focuseditem(what, trigger, key="Down", accept=lambda item: True):
    """Runs trigger() and presses key until an item of a menu that accept()s
    takes focus, as a screen reader learns of it; gives that item."""
    focused = []
    pyatspi.Registry.registerEventListener(focused.append, "object:state-changed:focused")
    trigger()
    presses = [0]

    def menuitem():
        # A trigger that came while a closing menu still held the keyboard
        # opened nothing: after a few presses with no item focused, again.
        presses[0] += 1
        if presses[0] % 8 == 0:
            trigger()
        xdotool("key", key)
        pending = time.monotonic() + 0.3
        while time.monotonic() < pending:
            GLib.MainContext.default().iteration(False)
            for event in focused:
                if (event.detail1 and event.source.getRoleName() == "menu item"
                        and accept(event.source)):
                    return event.source
            time.sleep(0.01)
        return None

    try:
        return waitfor("a focused item of " + what, menuitem)
    finally:
        pyatspi.Registry.deregisterEventListener(focused.append, "object:state-changed:focused")


def showmenu(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("ShowMenu"))


def readmenu(what, item, expected):
    """The names of the menu that holds item, each read: all of them, in order."""
    names = [n.name for n in children(item.parent) if n.getRoleName() == "menu item"]
    words = [name.split("\t")[0] for name in names]
    if not item.name or not all(names) or words[:len(expected)] != expected:
        fail("%s reads %r (the focused item %r)" % (what, names, item.name))
    return words


def closemenus(item):
    xdotool("key", "Escape", "Escape")

    def closed():
        try:
            return not item.parent.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:  # the menu is deleted once it closes
            return True

    waitfor("the menu to close", closed)


def main():
    app = waitfor("the application Tessarin", application)
    window = waitfor("the window", lambda: toplevel(app, ["frame"], "Tessarin"))

    nodes = list(walk(window))
    for node in nodes:
        if node.getRoleName() in ("unknown", "filler", "invalid") or not node.name:
            fail("%s %r has no proper role or no name" % (node.getRoleName(), node.name))
    if len(nodes) != 16:
        fail("%d objects under the window, not the window and its 15 controls" % len(nodes))
    banner = find(window, "image", "Tessarin")
    if not banner.description.startswith("无完整位模式"):
        fail("the banner with empty fields is described %r" % banner.description)

    sign, mantissa, exponent = (find(window, "text", n) for n in ("符号", "尾数", "指数"))
    signbit, exponentbits, fractionbits = (find(window, "text", n)
                                           for n in ("符号位", "阶码位", "尾数位"))
    decimal, binary, clear = (find(window, "push button", n) for n in ("十进制", "二进制", "清空"))
    output = find(window, "label", "输出")

    settext(sign, "+")
    settext(mantissa, "3.14159")
    settext(exponent, "0")
    press(binary)
    waitfor("the output's text to read the bits", lambda: textof(output) == BITS)
    if output.name != BITS or not output.description.startswith("十六进制：0x40490FD0"):
        fail("the output is named %r, described %r" % (output.name, output.description))
    waitfor("the banner to describe the pattern",
            lambda: banner.description == "位模式 0 10000000 10010010000111111010000（0x40490FD0）",
            context=lambda: ": it reads %r" % banner.description)
    got = [textof(f) for f in (signbit, exponentbits, fractionbits)]
    if got != ["0", "10000000", "10010010000111111010000"]:
        fail("the bit fields read %r" % got)
    if len(sys.argv) > 1:
        with open(sys.argv[1], "w", encoding="utf-8") as tree:
            tree.write("\n".join(describe(app)) + "\n")

    press(decimal)
    waitfor("the output to read +3.14159", lambda: textof(output) == "+3.14159")

    # A message box: its title, prompt and one button, read and pressed.
    settext(sign, "")
    press(binary)
    box = waitfor("a message box titled 警告！",
                  lambda: toplevel(app, ["alert", "dialog"], "警告！"))
    if len(sys.argv) > 1:
        with open(sys.argv[1], "a", encoding="utf-8") as tree:
            tree.write("\n".join(describe(box, 1)) + "\n")
    texts = [textof(n) or n.name for n in walk(box) if n.getRoleName() == "label"]
    if "IEEE754格式浮点数符号位请输入+/-！" not in texts:
        fail("the box's prompt is not readable: %r" % texts)
    buttons = [n for n in walk(box) if n.getRoleName() == "push button"]
    if [b.name for b in buttons] != ["确定"]:
        fail("the box offers %r, not one 确定" % [b.name for b in buttons])
    press(buttons[0])
    waitfor("the box to close", lambda: toplevel(app, ["alert", "dialog"], "警告！") is None)
    if textof(output) != "+3.14159":
        fail("the failed conversion changed the output")

    # A field's own menu, opened with the mouse. Popup menus are not among the
    # application's children: a screen reader meets them through focus events.
    focused = []
    pyatspi.Registry.registerEventListener(focused.append, "object:state-changed:focused")
    x, y = centre(mantissa)
    xdotool("mousemove", "--sync", str(x), str(y), "click", "3")

    def menuitem():
        xdotool("key", "Down")
        pending = time.monotonic() + 0.3
        while time.monotonic() < pending:
            GLib.MainContext.default().iteration(False)
            for event in focused:
                if event.detail1 and event.source.getRoleName() == "menu item":
                    return event.source
            time.sleep(0.01)
        return None

    item = waitfor("a focused item of the field's menu", menuitem)
    if len(sys.argv) > 2:
        subprocess.run(["import", "-window", "root", sys.argv[2]], check=True)
    items = [n.name for n in children(item.parent) if n.getRoleName() == "menu item"]
    pyatspi.Registry.deregisterEventListener(focused.append, "object:state-changed:focused")
    words = [name.split("\t")[0] for name in items]
    shortcuts = [name for name in items if "\tCtrl+" in name]
    if words != MENU or len(shortcuts) != len(MENU) - 1:  # 删除 has no shortcut
        fail("the field's menu reads %r" % items)
    xdotool("key", "Escape")

    def closed():
        try:
            return not item.parent.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:  # the menu is deleted once it closes
            return True

    waitfor("the menu to close", closed)

    # Every menu, every time it opens, is read whole: the toolkit ties an
    # item to the first menu that showed it, and menus are made per popup.
    def click(node):
        return lambda: xdotool("mousemove", "--sync", *map(str, centre(node)), "click", "3")

    for what, trigger, expected in [
            ("the output's menu", click(output), OUTPUT_MENU),
            ("the fraction bits' menu", click(fractionbits), MENU + ["粘贴位模式"]),
            ("the output's menu again", click(output), OUTPUT_MENU),
            ("the fraction bits' menu again", click(fractionbits), MENU + ["粘贴位模式"]),
            ("the mantissa's menu again", click(mantissa), MENU),
            ("the output's menu a third time", click(output), OUTPUT_MENU)]:
        item = focuseditem(what, trigger)
        readmenu(what, item, expected)
        closemenus(item)

    # The output's menu from the keyboard, with no change to the tab order:
    # its key from a field, the menu key and Shift+F10 on a button (which has
    # no menu of its own), and its action for assistive tools; 复制为 opens
    # from it, and an item chosen by keyboard does its work.
    for what, trigger in [
            ("Alt+O in a field", lambda: keyto(mantissa, "alt+o")),
            ("the menu key on a button", lambda: keyto(clear, "Menu")),
            ("Shift+F10 on a button", lambda: keyto(binary, "shift+F10")),
            ("its action for assistive tools", lambda: showmenu(output))]:
        item = focuseditem("the output's menu by " + what, trigger)
        readmenu("the output's menu by " + what, item, OUTPUT_MENU)
        copyas = focuseditem("复制为 by " + what, lambda: xdotool("key", "Up", "Up", "Up"), "Right",
                             lambda item: item.name not in OUTPUT_MENU)
        forms = readmenu("复制为 by " + what, copyas, [])
        if len(forms) < 7 or not forms[0].startswith("C 十六进制浮点字面量"):
            fail("复制为 by %s reads %r" % (what, forms))
        closemenus(copyas)
    action = output.queryAction()
    bindings = [action.getKeyBinding(i) for i in range(action.nActions)]
    if "Alt+O" not in bindings:
        fail("the output's actions are bound to %r, not Alt+O" % bindings)
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=b"", check=True)
    focuseditem("the output's menu by Alt+O", lambda: keyto(mantissa, "alt+o"))
    xdotool("key", "Down", "Return")
    waitfor("复制十六进制 by keyboard to copy the pattern",
            lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"],
                                   capture_output=True).stdout == b"0x40490FD0")
    if textof(output) != "+3.14159":
        fail("the output's menu changed the output: %r" % textof(output))

    # The real keyboard: Return in a field converts nothing; Return and the
    # keypad's Enter press a focused button.
    settext(sign, "+")
    settext(mantissa, "1")
    keyto(mantissa, "Return", "KP_Enter")
    keyto(binary, "KP_Enter")
    waitfor("Enter on 二进制 to convert", lambda: textof(output) == "00111111100000000000000000000000")
    keyto(decimal, "Return")
    waitfor("Return on 十进制 to convert", lambda: textof(output) == "+1")
    settext(mantissa, "2")
    keyto(mantissa, "Return")
    keyto(clear, "Return")
    waitfor("Return on 清空 to clear", lambda: textof(sign) == "")
    if textof(output) != "+1":
        fail("Return in a field converted: the output reads %r" % textof(output))
    stepswindow(app, sign, mantissa, exponent, binary, output)
    orderswindow(app, (signbit, exponentbits, fractionbits), output)
    arithmeticwindow(app, mantissa)
    print("AT-SPI: the window, its output, a message box, every menu, each time it opens, "
          "the steps window, the orders window and the arithmetic window read as expected")


def stepswindow(app, sign, mantissa, exponent, binary, output):
    """转换步骤, opened from the output's menu, read, its choices and picture
    read, worked toward zero, copied whole as plain and rich text, closed by Esc."""
    settext(sign, "+")
    settext(mantissa, "0.1")
    settext(exponent, "0")
    press(binary)
    waitfor("the output to read 0.1's bits",
            lambda: textof(output) == "00111101110011001100110011001101")
    focused = []
    pyatspi.Registry.registerEventListener(focused.append, "object:state-changed:focused")
    x, y = centre(output)
    xdotool("mousemove", "--sync", str(x), str(y), "click", "3")

    def menuitem():
        xdotool("key", "Down")
        pending = time.monotonic() + 0.3
        while time.monotonic() < pending:
            GLib.MainContext.default().iteration(False)
            for event in focused:
                if event.detail1 and event.source.getRoleName() == "menu item":
                    return event.source
            time.sleep(0.01)
        return None

    item = waitfor("a focused item of the output's menu", menuitem)
    pyatspi.Registry.deregisterEventListener(focused.append, "object:state-changed:focused")
    items = [n for n in children(item.parent) if n.getRoleName() == "menu item"]
    steps = [n for n in items if n.name.split("\t")[0] == "显示转换步骤…"]
    if len(steps) != 1:
        fail("the output's menu reads %r" % [n.name for n in items])
    key = steps[0].queryAction().getKeyBinding(0)
    if "Ctrl+T" not in key:
        fail("显示转换步骤… has the key %r, not Ctrl+T" % key)
    press(steps[0])
    window = waitfor("a window titled 转换步骤", lambda: toplevel(app, ["frame"], "转换步骤"))
    view = find(window, "text", "转换步骤")
    readsteps(view, "3DCCCCCDH", ("二进制：0.0(0011)…", "保护位 G = 1，舍入位 R = 1，粘滞位 S = 1",
                                  "32 位：0011 1101 1100 1100 1100 1100 1100 1101 = 3DCCCCCDH"))
    if view.getState().contains(pyatspi.STATE_EDITABLE):
        fail("the steps can be edited")

    # The choices, each named, and the picture of the rounding described.
    rounding = find(window, "combo box", "就近舍入（偶数）") # named by its choice, labelled by its label
    labels = [r.getTarget(0).name for r in rounding.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    if labels != ["舍入方式："]:
        fail("the directions are labelled by %r" % labels)
    single, double = (find(window, "radio button", n) for n in ("单精度", "双精度"))
    if not single.getState().contains(pyatspi.STATE_CHECKED):
        fail("单精度 is not the precision chosen")
    if not rounding.description.startswith("二进制的步骤按这里选的舍入方式"):
        fail("舍入方式 is described %r" % rounding.description)
    picture = find(window, "image", "舍入示意")
    described = "输入值 0.1 位于下邻 0.09999999403… 与上邻 0.1000000014… 之间"
    if not picture.description.startswith(described):
        fail("the rounding picture is described %r" % picture.description)

    # Toward zero from the keyboard, back from the text to the directions: the
    # working and the picture follow.
    keyto(view, "shift+Tab", "shift+Tab", "Down")
    readsteps(view, "3DCCCCCCH", ("4. 舍入：向零舍入",))
    waitfor("the picture to send 0.1 to the lower neighbour",
            lambda: "向零舍入：结果为下邻，3DCCCCCCH" in picture.description,
            context=lambda: ": it is described %r" % picture.description)

    # 全部复制: plain text and rich text for a word processor.
    press(find(window, "push button", "全部复制"))

    def clipboard(target):
        got = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target],
                             capture_output=True, text=True, timeout=5)
        return got.stdout if got.returncode == 0 else ""

    waitfor("the clipboard to hold the steps toward zero",
            lambda: "= 3DCCCCCCH" in clipboard("UTF8_STRING"),
            context=lambda: ": it holds %r" % clipboard("UTF8_STRING")[:200])
    if "text/html" not in clipboard("TARGETS").split():
        fail("the clipboard offers no rich text: %r" % clipboard("TARGETS"))
    html = clipboard("text/html")
    if "3DCCCCCCH" not in html or "<span" not in html:
        fail("the clipboard's rich text reads %r" % html[:200])
    keyto(view, "Escape")
    waitfor("Esc to close the steps window",
            lambda: not window.getState().contains(pyatspi.STATE_SHOWING))


def arithmeticwindow(app, mantissa):
    """浮点运算, opened with its key, x the fields' single, then 0.1, y typed on
    the real keyboard, its working read, refused text read, closed by Esc."""
    # The main window again, which the closed steps window left inactive.
    xdotool("search", "--onlyvisible", "--name", "^Tessarin$", "windowfocus", "--sync")
    keyto(mantissa, "ctrl+k")
    window = waitfor("a window titled 浮点运算", lambda: toplevel(app, ["frame"], "浮点运算"))
    x = find(window, "text", "x")
    y = find(window, "text", "y")
    if not re.fullmatch("[0-9A-F]{8}H", textof(x)):
        fail("x reads %r, not the fields' single as a machine number" % textof(x))
    settext(x, "0.1")
    # A combo box reads as its current item, its label beside it.
    nodes = {(n.getRoleName(), n.name) for n in walk(window)}
    for node in (("combo box", "+ 加"), ("combo box", "就近舍入（偶数）"), ("label", "运算(O)："),
                 ("label", "舍入方式(R)："), ("radio button", "单精度(S)"), ("radio button", "双精度(D)"),
                 ("push button", "写入主窗口(W)"), ("push button", "全部复制(C)"), ("push button", "关闭")):
        if node not in nodes:
            fail("the arithmetic window has no %s named %r" % node)
    keyto(y, "0", "period", "2")
    view = find(window, "label", "运算步骤") # read-only rich text reads as static text
    waitfor("the working of 0.1 + 0.2", lambda: "机器数：3E99999AH" in textof(view),
            context=lambda: ": it reads %r" % textof(view)[-200:])
    for line in ("2. 对阶（小阶向大阶看齐）", "右规 1 位", "末位加 1", "异常：不精确"):
        if line not in textof(view):
            fail("the arithmetic window does not read %r" % line)
    if view.getState().contains(pyatspi.STATE_EDITABLE):
        fail("the arithmetic working can be edited")
    keyto(y, "x")
    waitfor("a line saying why y is no number",
            lambda: any(n.name.startswith("y：输入的不是一个数") for n in walk(window)))
    keyto(y, "Escape")
    # Asked of the X server: the accessible of a hidden window answers slowly.
    waitfor("Esc to close the arithmetic window",
            lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^浮点运算$"],
                                   capture_output=True).returncode != 0)


def readsteps(view, machine, lines):
    """The steps window's text once it shows `machine`, holding each line."""
    text = waitfor("the steps of " + machine, lambda: machine in (textof(view) or "") and textof(view))
    for line in lines:
        if line not in text:
            fail("the steps window does not read %r; it reads %r" % (line, text))


def cells(table):
    """The table's rows, each a list of its cells' names."""
    names = [n.name for n in children(table) if n.getRoleName() == "table cell"]
    columns = table.queryTable().nColumns
    return [names[i:i + columns] for i in range(0, len(names), columns)]


def orderswindow(app, bitfields, output):
    """比较各字序, opened from the fraction bits' menu with the keyboard alone:
    the registers from the clipboard, the rows read, ranked by 期望值, the
    first chosen with Return; a double's row copied."""
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=b"4059 16457", check=True)
    # The main window active again once the steps window has closed, as a click makes it.
    xdotool("mousemove", "--sync", *map(str, centre(bitfields[2])), "click", "1")
    item = focuseditem("比较各字序… in the fraction bits' menu",
                       lambda: keyto(bitfields[2], "Menu"), "Up",
                       lambda item: item.name == "比较各字序…")
    words = [n.name.split("\t")[0] for n in children(item.parent) if n.getRoleName() == "menu item"]
    if words[words.index("按字序粘贴寄存器") + 1] != "比较各字序…":
        fail("比较各字序… does not follow 按字序粘贴寄存器: %r" % words)
    xdotool("key", "Return")
    window = waitfor("a window titled 比较各字序", lambda: toplevel(app, ["frame"], "比较各字序"))
    for node in walk(window):
        if node.getRoleName() in ("unknown", "invalid"):
            fail("%s %r in the orders window has no proper role" % (node.getRoleName(), node.name))
    registers = find(window, "text", "寄存器")
    expected = find(window, "text", "期望值")
    table = next((n for n in walk(window) if n.name == "各字序的读数"), None)
    if table is None:
        fail("no table named 各字序的读数: %s" % "\n".join(describe(window)))
    if textof(registers) != "4059 16457":
        fail("the registers read %r, not the clipboard's" % textof(registers))
    waitfor("the four single rows", lambda: [r[0] for r in cells(table)] == [
        "ABCD（大端，高字在前）", "CDAB（字交换）", "BADC（字节交换）", "DCBA（小端，内存顺序）"],
        context=lambda: ": they read %r" % cells(table))
    settext(expected, "3.14")
    waitfor("CDAB first for 3.14",
            lambda: cells(table)[0] == ["CDAB（字交换）", "0x40490FDB", "+3.141593", "规格化数", ""]
            and cells(table)[1][4] == "不太可能",
            context=lambda: ": the rows read %r" % cells(table))
    status = [textof(n) or n.name for n in walk(window) if n.getRoleName() == "label"]
    if not any("最接近期望值的在前" in text for text in status):
        fail("the orders window does not say how its rows are ranked: %r" % status)
    if len(sys.argv) > 1:
        with open(sys.argv[1], "a", encoding="utf-8") as tree:
            tree.write("\n".join(describe(window)) + "\n")

    keyto(table, "Return")
    waitfor("Return on the first row to write π into the bit fields",
            lambda: [textof(f) for f in bitfields] == ["0", "10000000", "10010010000111111011011"])
    waitfor("the written single to convert", lambda: textof(output) == "+3.141593")

    settext(registers, "11544 21572 8699 16393")
    waitfor("GHEFCDAB first for π as a double, reversed",
            lambda: cells(table)[0][:3] == ["GHEFCDAB（字交换）", "0x400921FB54442D18",
                                            "+3.1415926535897931"],
            context=lambda: ": the rows read %r" % cells(table))
    press(find(window, "push button", "复制十六进制"))
    waitfor("复制十六进制 to copy the double's hex",
            lambda: subprocess.run(["xclip", "-o", "-selection", "clipboard"],
                                   capture_output=True).stdout == b"0x400921FB54442D18")
    keyto(registers, "Escape")
    waitfor("Esc to close the orders window",
            lambda: not window.getState().contains(pyatspi.STATE_SHOWING))


if __name__ == "__main__":
    main()
