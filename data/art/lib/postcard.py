"""Backdrops for the pictures of the local server's site."""

import nature
from cel import WHITE, fill, linear, place

WIDTH, HEIGHT = 600, 315
HORIZON = 200


def seascape():
    return (nature.sky(WIDTH, HORIZON + 2, (120, 0)) + nature.cloud(90, HORIZON, 0.8, 1)
            + nature.cloud(430, HORIZON, 0.9, 2) + nature.far_isle(280, HORIZON + 1, 0.5, 0.55)
            + nature.sea(WIDTH, HORIZON, HEIGHT))


def beach():
    edge = f"M0 250C160 226 420 232 {WIDTH} 262V{HEIGHT}H0Z"
    return (seascape() + place(0, -7, fill(edge, WHITE)) + fill(edge, linear("#fff3c4", "#f6cc80"))
            + nature.palm(600, 310, 0.6, True) + nature.bush(10, 280, 48, blooms="#ff6f9c"))
