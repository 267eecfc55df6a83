"""The board's effects: a gem's sparkle, a bomb's blast, snapping roots and a line gem's beam."""

from motion import ease_out, phase, puffs, save_clip, scatter
from widgets import burst, circle, fill, line, place, save, twinkle, use

SPARK_COLOURS = ("#fff", "#ffd83c", "#ff8cd8", "#6ce0ff", "#ffb02c")


def flash(time, radius):
    """A glow with rays that swells and dies."""
    rays = (fill(burst(12, radius, radius * 0.3), "warm_halo")
            + fill(burst(4, radius * 0.9, radius * 0.13), "#fff"))
    size = (0.6 + 0.4 * ease_out(phase(time, 0, 0.25))) * (1 - phase(time, 0.3, 1) ** 2)
    return place(fill(circle(radius), "warm_halo") + rays, scale=max(size, 0.001), turn=40 * time)


def shock_wave(time, radius, width, colour):
    """A ring that spreads, thins and fades."""
    ring = circle(round(radius * (0.3 + 0.7 * ease_out(time)), 1))
    thickness = width * (1 - time)
    return place(line(ring, colour, thickness * 1.8, filter="url(#soften)")
                 + line(ring, "#fff", thickness * 0.7), opacity=f"{1 - time ** 2:.2f}")


def sparkle(time):
    """Dozens play at once under their scores, so the flash is brief and the sparks soon leave the middle."""
    sparks = [twinkle(0, 0, 9 - i % 3 * 2, SPARK_COLOURS[i % 5]) for i in range(9)]
    return (shock_wave(phase(time, 0, 0.4), 31, 3, "#ffb838") + flash(phase(time, 0, 0.45), 28)
            + scatter(sparks, time, 12, 38))


def blast(time):
    smoke = fill(circle(22), "#d8c8e8") + fill(circle(18, -2, -3), "#fff8f0")
    flame = (fill(circle(27), "#ff6a1c") + fill(circle(22, -1, -2), "#ffb020")
             + fill(circle(14, -3, -4), "#fff07a"))
    embers = [twinkle(0, 0, 12 - i % 3 * 3, ("#fff", "#ffd83c")[i % 2]) for i in range(18)]
    return "".join([
        puffs(smoke, 14, time, 62),
        puffs(flame, 10, phase(time, 0, 0.75), 46),
        shock_wave(phase(time, 0, 0.8), 88, 12, "#ffb838"),
        flash(phase(time, 0, 0.4), 84),
        scatter(embers, time, 22, 86),
    ])


def snapping_roots(time):
    bend = "M-2 9Q4 0 0-9"
    twig = line(bend, "#3e1e0e", 8) + line(bend, "#a86a34", 5) + line(bend, "#e0ac6c", 1.6)
    pieces = [twig, use("leaf", -7, 0, 0.7), place(twig, scale=0.7)] * 4
    return flash(phase(time, 0, 0.4), 24) + scatter(pieces, time, 24, 37, fall=7)


def beam():
    """A spindle of light that keeps its look when it is stretched along its length."""
    return "".join([
        fill("M14 0Q42 32 14 64Q-14 32 14 0Z", "warm_halo", opacity=0.6),
        fill("M14 0Q27 32 14 64Q1 32 14 0Z", "#ffc42c", opacity=0.75),
        fill("M14 0Q20 32 14 64Q8 32 14 0Z", "#fff"),
    ])


save_clip("eff", 96, 24, sparkle)
save_clip("expl", 192, 20, blast)
save_clip("roots_", 96, 15, snapping_roots)
save("line", 28, 64, beam())
