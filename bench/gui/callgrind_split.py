#!/usr/bin/env python3
"""Splits a callgrind profile of vellomar_gui_bench (bench/gui/callgrind.sh)
into where a press's instructions go: the canvas repaint, the computation in
core, the planner's read-out timer, and the other gui work.

Usage: callgrind_split.py callgrind.out.CASE [PRESSES]

Read from the call graph, each as the inclusive cost of the calls into it:
  canvas   calls of CanvasWidget::paintEvent and ShowPendingChanges (the
           record prepared and replayed: fonts, text shaping, lines and
           circles, the area that changed); its share in ToQFont and in
           QPainter::drawText is shown beside it
  core     calls into core:: from outside core and outside the canvas replay
           (the computation and the recording of the work form)
  controls calls of the other widgets' paintEvent (buttons, boxes, labels,
           frames painted again over and around the canvas)
  timer    calls of Form2::Timer1_Timer (the mouse read-out every 100 ms; it
           fires more often per press under valgrind than at full speed)
  other    the rest: the click's event handling, widget updates, label and
           box texts, layouts, the backing store's composition
"""

import re
import sys
from collections import defaultdict


def read_graph(path):
    names = {}
    edges = defaultdict(int)  # (caller, callee) -> inclusive cost
    total = 0
    fn = None
    cfn = None
    pending_call = False
    name_re = re.compile(r"^\((\d+)\)(?: (.*))?$")

    def name_of(text):
        m = name_re.match(text)
        if not m:
            return text
        if m.group(2) is not None:
            names[m.group(1)] = m.group(2)
        return names.get(m.group(1), m.group(1))

    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("fn="):
                fn = name_of(line[3:])
            elif line.startswith("cfn="):
                cfn = name_of(line[4:])
            elif line.startswith("calls="):
                # The call counts include calls made while collection was
                # off (the set-up); only the costs are of the presses.
                pending_call = True
            elif line.startswith(("summary:", "totals:")):
                total = total or int(line.split()[1])
            elif line and (line[0].isdigit() or line[0] in "+-*"):
                parts = line.split()
                cost = int(parts[1]) if len(parts) > 1 else 0
                if pending_call:
                    edges[(fn, cfn)] += cost
                    pending_call = False
    return total, edges


CANVAS_ENTRIES = ("gui::frame::CanvasWidget::paintEvent", "gui::frame::CanvasWidget::ShowPendingChanges")


def short(name):
    return name.split("(")[0]


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    presses = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    total, edges = read_graph(sys.argv[1])

    def is_canvas(name):
        return short(name).startswith("gui::frame::CanvasWidget::")

    def is_core(name):
        return short(name).startswith("core::")

    def is_timer(name):
        return short(name) == "gui::tools::planner::Form2::Timer1_Timer"

    canvas = to_qfont = draw_text = core = controls = timer = 0
    for (caller, callee), cost in edges.items():
        if short(callee) in CANVAS_ENTRIES and not is_canvas(caller):
            canvas += cost
        if short(callee) == "gui::frame::CanvasWidget::ToQFont" and short(caller) != short(callee):
            to_qfont += cost
        if is_canvas(caller) and short(callee).startswith("QPainter::drawText"):
            draw_text += cost
        if is_core(callee) and not is_core(caller) and not is_canvas(caller) and not is_timer(caller):
            core += cost
        if (short(callee).endswith("::paintEvent") and short(callee) != short(caller)
                and short(callee) not in CANVAS_ENTRIES):
            controls += cost
        if is_timer(callee) and not is_timer(caller):
            timer += cost
    other = total - canvas - core - controls - timer

    def row(label, cost, note=""):
        share = 100.0 * cost / total if total else 0
        print(f"  {label:<8} {cost / presses / 1e6:8.2f} M  {share:5.1f} %{note}")

    print(f"{sys.argv[1]}: {total / presses / 1e6:.2f} M instructions per press")
    row("canvas", canvas, f"   (ToQFont {to_qfont / presses / 1e6:.2f} M, drawText {draw_text / presses / 1e6:.2f} M)")
    row("core", core)
    row("controls", controls)
    row("timer", timer)
    row("other", other)
    return 0


if __name__ == "__main__":
    sys.exit(main())
