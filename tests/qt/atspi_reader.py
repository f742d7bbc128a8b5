#!/usr/bin/python3
"""Reads the window titled "타르벨" as a screen reader reads it, over AT-SPI,
and prints one line a field, list or button: role, name and the labels that label it,
separated by "|". Waits up to 20 s for the window to appear on the
accessibility bus; exits 1 if it does not."""

import sys
import time

import pyatspi


def find_window(title, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            for window in app or []:
                if window is not None and window.name == title:
                    return window
        time.sleep(0.2)
    return None


def labels_of(node):
    labels = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return ",".join(labels)


def main():
    window = find_window("타르벨", 20)
    if window is None:
        print("no window titled 타르벨 on the accessibility bus", file=sys.stderr)
        return 1
    for node in window:
        if node is not None and node.getRoleName() in ("text", "combo box", "push button"):
            print(f"{node.getRoleName()}|{node.name}|{labels_of(node)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
