"""What stands on a map."""

import dataclasses

from .brush import group


@dataclasses.dataclass(frozen=True)
class Prop:
    """A drawing whose foot is at the origin. It reaches `reach` to either side and `height` upwards."""

    markup: str
    reach: float
    height: float

    def scaled(self, scale):
        return Prop(group(self.markup, scale=scale), self.reach * scale, self.height * scale)

    def mirrored(self):
        return Prop(group(self.markup, mirror=True), self.reach, self.height)

    def body(self, x, y):
        """The area that it hides when it stands at (x, y)."""
        return x - self.reach, y - self.height, x + self.reach, y + 2

    def foot(self, x, y):
        """The ground that it needs under it."""
        return x - self.reach * 0.7, y - min(self.reach * 0.3, 16), x + self.reach * 0.7, y + 4


def prop(reach, height, *parts):
    return Prop("".join(parts), reach, height)
