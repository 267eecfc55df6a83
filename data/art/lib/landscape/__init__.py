"""The islands of the world map.

A map script describes its coast, road and water, then sets props on a `Scene`, which keeps them off the road and the
level tags and paints everything from the back to the front. Light always falls from the top left.
"""
