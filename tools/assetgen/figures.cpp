/*
 * Draws cartoon figures and props with cairo, placing each one from the Box its caller passes.
 * Order is depth: later shapes cover earlier ones, so tails, roots of limbs and far wings come
 * first. Pose and phase arguments shift single parts and leave the rest in place, which suits
 * frames of an animation. Figures are also built from each other: the car and the saucer seat an
 * alien, and the robot wears a speaker. Functions that move the coordinate system or change the
 * fill rule put it back before returning, except mirrorAcross, whose callers do so.
 */
#include "figures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

void limb(Pen& pen, double x1, double y1, double x2, double y2, double width, Rgb c) {
    cairo_move_to(pen.cr, x1, y1);
    cairo_line_to(pen.cr, x2, y2);
    pen.stroke(kInk, width + pen.line * 2);
    cairo_move_to(pen.cr, x1, y1);
    cairo_line_to(pen.cr, x2, y2);
    pen.stroke(c, width);
}

void eyesRow(Pen& pen, int count, double cx, double cy, double span, double r, double lookX, double shut) {
    // Zero or a negative count still gives one eye, and more than three gives three. A single eye
    // is drawn larger to fill the space.
    count = std::clamp(count, 1, 3);
    if (count == 1) {
        pen.eye(cx, cy, r * 1.45, lookX, 0, shut);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Two eyes get -0.5 and 0.5, three get -0.5, 0 and 0.5, so span is the distance between
        // the centres of the outer eyes.
        const double f = count == 1 ? 0 : (static_cast<double>(i) / (count - 1) - 0.5);
        // The middle one of three moves up, as y grows downwards in cairo.
        const double lift = count == 3 && i == 1 ? -r * 0.6 : 0;
        pen.eye(cx + f * span, cy + lift, count == 3 ? r * 0.85 : r, lookX, 0, shut);
    }
}
}  // namespace

void drawAlien(Pen& pen, Box b, const AlienLook& look, const AlienPose& pose) {
    cairo_t* cr = pen.cr;
    cairo_save(cr);
    // Lean and squash about the middle of the feet.
    const double fx = b.u(0.5), fy = b.v(1.0);
    // Cairo applies these to a point from the last call to the first: the feet go to the origin,
    // the figure is scaled, then turned, then moved back. That keeps the feet in place in any
    // pose.
    cairo_translate(cr, fx, fy);
    cairo_rotate(cr, pose.lean);
    // A squash of 0.2 makes the figure 1.1 times as wide and 0.8 times as high; a negative one
    // stretches it. It must stay below 1, since a scale of 0 puts the cairo context into an error
    // state.
    cairo_scale(cr, 1 + pose.squash * 0.5, 1 - pose.squash);
    cairo_translate(cr, -fx, -fy);

    const double s = b.minSide();
    const Rgb body = look.body;
    const Rgb limbColour = darker(body, 0.1);
    const double armW = s * 0.11;

    // Feet.
    for (double f : {0.36, 0.64}) {
        pen.ellipse(b.u(f), b.v(0.94), b.w * 0.13, b.h * 0.06);
        pen.paint(darker(body, 0.25));
    }
    // Arms, behind the body: shoulder to hand, the resting hand touches the box side.
    const double handR = b.w * 0.075;
    // side is -1 or 1 and mirrors the arm; raise is an angle in radians.
    struct Arm { double side, raise; };
    for (Arm arm : {Arm{-1, pose.armLeft}, Arm{1, pose.armRight}}) {
        const double sx = b.u(0.5 + arm.side * 0.25), sy = b.v(0.58);
        // With handR at 0.075 of the width this comes to 0.115. Shoulder 0.25, reach 0.115, hand
        // shift 0.06 and hand radius 0.075 add up to 0.5 of the width, which is the distance from
        // the middle to the side.
        const double restDx = b.w * 0.425 - handR - b.w * 0.25 + handR * 0.2;
        const double restDy = b.h * 0.12;
        const double len = std::hypot(restDx, restDy);
        const double a0 = std::atan2(restDy, restDx);
        // A smaller angle lifts the hand, because y grows downwards. The length is kept, so the
        // hand moves on a circle around the shoulder. Side touches the x part alone, so equal
        // raises look mirrored.
        const double a = a0 - arm.raise;
        const double hx = sx + arm.side * len * std::cos(a), hy = sy + len * std::sin(a);
        limb(pen, sx, sy, hx, hy, armW, limbColour);
        pen.ellipse(hx + arm.side * handR * 0.8, hy, handR, handR);
        pen.paint(limbColour);
    }
    // Antennae or horns reaching the top edge.
    if (look.antenna <= 0) {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, b.u(0.5 + side * 0.12), b.v(0.2));
            cairo_line_to(cr, b.u(0.5 + side * 0.2), b.v(0.0));
            cairo_line_to(cr, b.u(0.5 + side * 0.27), b.v(0.24));
            cairo_close_path(cr);
            pen.paint({1, 0.93, 0.7});
        }
    } else {
        // More than two antennae are drawn as two. A single one gets side 0 and stands in the
        // middle.
        const int n = std::min(look.antenna, 2);
        for (int i = 0; i < n; ++i) {
            const double side = n == 1 ? 0 : (i == 0 ? -1 : 1);
            // The tip sits one bulb radius below the top edge, so the bulb touches the edge
            // instead of crossing it.
            const double tx = b.u(0.5 + side * 0.16), ty = b.v(0.0) + s * 0.06;
            cairo_move_to(cr, b.u(0.5 + side * 0.08), b.v(0.22));
            cairo_curve_to(cr, b.u(0.5 + side * 0.1), b.v(0.12), tx, ty + s * 0.05, tx, ty);
            pen.stroke(kInk, std::max(2.0, s * 0.035));
            pen.ellipse(tx, ty, s * 0.06, s * 0.06);
            pen.paint(lighter(colourNamed("yellow"), 0.1));
        }
    }
    // Body blob.
    pen.ellipse(b.u(0.5), b.v(0.56), b.w * 0.33, b.h * 0.36);
    // Painted after the arms and antennae to hide where they begin; the face then goes on top.
    pen.paint(body);
    pen.ellipse(b.u(0.5), b.v(0.72), b.w * 0.2, b.h * 0.14);
    pen.fill(lighter(body, 0.35));
    pen.shine(b.u(0.3), b.v(0.27), b.w * 0.14, b.h * 0.04);
    // Face.
    eyesRow(pen, look.eyes, b.u(0.5), b.v(0.44), b.w * 0.28, s * 0.1, pose.lookX, pose.shut);
    pen.mouth(b.u(0.5), b.v(0.6), b.w * 0.24, pose.mouth);
    pen.cheeks(b.u(0.5), b.v(0.58), b.w * 0.2, s * 0.045);
    cairo_restore(cr);
}

// Avatars: 16 looks built from a few shapes chosen by the number.
void drawAvatarHead(Pen& pen, Box b, int n, Rgb c) {
    cairo_t* cr = pen.cr;
    // n counts from 1. The remainder picks the head shape and the quotient the ears or horns, so 1
    // to 16 give every pairing once: n = 6 has shape 1, a rounded box, with set 1, the antennae.
    const int shape = (n - 1) % 4;
    const double s = b.minSide();
    // Ears / antennae / horns first so the head covers their roots.
    switch ((n - 1) / 4 % 4) {
        case 0:
            for (double side : {-1.0, 1.0}) {
                pen.ellipse(b.u(0.5 + side * 0.42), b.v(0.5), b.w * 0.08, b.h * 0.13);
                pen.paint(darker(c, 0.15));
            }
            break;
        case 1:
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, b.u(0.5 + side * 0.15), b.v(0.25));
                cairo_line_to(cr, b.u(0.5 + side * 0.3), b.v(0.04));
                pen.stroke(kInk, std::max(2.0, s * 0.03));
                pen.ellipse(b.u(0.5 + side * 0.3), b.v(0.06), s * 0.06, s * 0.06);
                pen.paint(colourNamed("yellow"));
            }
            break;
        case 2:
            for (double side : {-1.0, 1.0}) {
                cairo_move_to(cr, b.u(0.5 + side * 0.12), b.v(0.22));
                cairo_line_to(cr, b.u(0.5 + side * 0.32), b.v(0.02));
                cairo_line_to(cr, b.u(0.5 + side * 0.34), b.v(0.3));
                cairo_close_path(cr);
                pen.paint({1, 0.92, 0.7});
            }
            break;
        default:
            pen.ellipse(b.u(0.5), b.v(0.08), s * 0.08, s * 0.08);
            pen.paint(colourNamed("pink"));
            cairo_move_to(cr, b.u(0.5), b.v(0.12));
            cairo_line_to(cr, b.u(0.5), b.v(0.25));
            pen.stroke(kInk, std::max(2.0, s * 0.03));
            break;
    }
    switch (shape) {
        case 0: pen.ellipse(b.u(0.5), b.v(0.58), b.w * 0.4, b.h * 0.38); break;
        case 1: pen.roundRect(b.u(0.12), b.v(0.22), b.w * 0.76, b.h * 0.74, s * 0.18); break;
        case 2: pen.ellipse(b.u(0.5), b.v(0.6), b.w * 0.36, b.h * 0.36); break;
        default: pen.roundRect(b.u(0.1), b.v(0.26), b.w * 0.8, b.h * 0.66, s * 0.3); break;
    }
    pen.paint(c);
    pen.shine(b.u(0.25), b.v(0.3), b.w * 0.18, b.h * 0.05);
    // Eyes and gaze follow n in a cycle of three: n = 1 gives two eyes looking ahead, 2 gives
    // three looking with 0.4, and 3 gives one with -0.4.
    eyesRow(pen, 1 + n % 3, b.u(0.5), b.v(0.55), b.w * 0.34, s * 0.1, (n % 3 - 1) * 0.4, 0);
    pen.mouth(b.u(0.5), b.v(0.76), b.w * 0.26, n % 2 ? 0.5 : 0);
    pen.cheeks(b.u(0.5), b.v(0.72), b.w * 0.26, s * 0.05);
}

// Head, body and legs are placed within the same box and overlap a little: the head takes 0.44 of
// the height, the body starts at 0.4, and the hip piece starts at 0.68 while the body ends at
// 0.74. Parts with different numbers can therefore be combined in one box without a gap. Changing
// one of these figures means checking its neighbours.
void drawAvatarPart(Pen& pen, Box b, AvatarPart part, int n, Rgb c) {
    cairo_t* cr = pen.cr;
    switch (part) {
        case AvatarPart::Head:
            drawAvatarHead(pen, {b.u(0.14), b.v(0.0), b.w * 0.72, b.h * 0.44}, n, c);
            break;
        case AvatarPart::Body: {
            // The torso's own box; shapes and badges below are placed from it, so they move with
            // it. The arms still use the outer box.
            const Box t{b.u(0.2), b.v(0.4), b.w * 0.6, b.h * 0.34};
            // Arms.
            for (double side : {-1.0, 1.0}) {
                const double sx = b.u(0.5 + side * 0.26), sy = b.v(0.47);
                // Numbers divisible by 3 hold their hands higher, at 0.52 instead of 0.64.
                const double hx = b.u(0.5 + side * 0.42), hy = b.v(0.64 - (n % 3 == 0 ? 0.12 : 0));
                limb(pen, sx, sy, hx, hy, b.w * 0.07, darker(c, 0.1));
                pen.ellipse(hx, hy, b.w * 0.055, b.w * 0.055);
                pen.paint(darker(c, 0.1));
            }
            switch ((n - 1) % 4) {
                case 0: pen.ellipse(t.u(0.5), t.v(0.5), t.w * 0.5, t.h * 0.5); break;
                case 1: pen.roundRect(t.x, t.y, t.w, t.h, t.minSide() * 0.2); break;
                case 2:
                    cairo_move_to(cr, t.u(0.2), t.y);
                    cairo_line_to(cr, t.u(0.8), t.y);
                    cairo_line_to(cr, t.u(1.0), t.v(1.0));
                    cairo_line_to(cr, t.u(0.0), t.v(1.0));
                    cairo_close_path(cr);
                    break;
                default: pen.roundRect(t.x, t.y, t.w, t.h, t.minSide() * 0.45); break;
            }
            pen.paint(c);
            // A badge on the chest: star, buttons, heart or stripe.
            const Rgb accent = lighter(colourNamed(n % 2 ? "yellow" : "white"), 0.1);
            // The quotient picks the badge while the remainder picked the torso, so the two vary
            // independently. n = 7 has torso 2, wider at the bottom, and badge 1, three buttons.
            // Badge 2 is a panel with two bolts.
            switch ((n - 1) / 4 % 4) {
                case 0: pen.star(t.u(0.5), t.v(0.5), t.minSide() * 0.28, 5, colourNamed("yellow")); break;
                case 1:
                    for (double f : {0.3, 0.5, 0.7}) {
                        pen.ellipse(t.u(0.5), t.v(f), t.minSide() * 0.07, t.minSide() * 0.07);
                        pen.paint(accent);
                    }
                    break;
                case 2:
                    pen.roundRect(t.u(0.25), t.v(0.3), t.w * 0.5, t.h * 0.4, 8);
                    pen.paint(colourNamed("sky"));
                    pen.bolt(t.u(0.35), t.v(0.5), 4);
                    pen.bolt(t.u(0.65), t.v(0.5), 4);
                    break;
                default:
                    pen.roundRect(t.u(0.0), t.v(0.42), t.w, t.h * 0.16, 4);
                    pen.paint(accent);
                    break;
            }
            break;
        }
        case AvatarPart::Legs: {
            const double top = b.v(0.7);
            const double bottom = b.v(0.97);
            for (double side : {-1.0, 1.0}) {
                const double x = b.u(0.5 + side * 0.14);
                switch ((n - 1) % 4) {
                    case 0:  // stubby legs with big shoes
                        // The leg stops short of the bottom and the shoe, painted next, covers its
                        // end.
                        limb(pen, x, top, x, bottom - b.h * 0.04, b.w * 0.09, darker(c, 0.1));
                        pen.ellipse(x + side * b.w * 0.04, bottom - b.h * 0.03, b.w * 0.11, b.h * 0.035);
                        pen.paint(colourNamed("red"));
                        break;
                    case 1:  // springs
                        for (int k = 0; k < 5; ++k) {
                            // Five rings start at 0/5 to 4/5 of the height above the foot plate.
                            // The plate comes afterwards and fills the last stretch.
                            const double y = top + (bottom - top - b.h * 0.04) * k / 5.0;
                            pen.ellipse(x, y + b.h * 0.02, b.w * 0.06, b.h * 0.015);
                            pen.stroke(kInk, 3);
                        }
                        pen.roundRect(x - b.w * 0.08, bottom - b.h * 0.04, b.w * 0.16, b.h * 0.04, 5);
                        pen.paint(darker(c, 0.2));
                        break;
                    case 2:  // wheels
                        limb(pen, x, top, x, bottom - b.h * 0.07, b.w * 0.07, colourNamed("grey"));
                        // The centre lies one radius above the bottom line, so the wheel stands on
                        // it.
                        pen.gear(x, bottom - b.h * 0.07, b.h * 0.07, 10, darker(c, 0.1), false);
                        break;
                    default:  // wavy tentacles
                        // Outlined as in limb, which can't be used here because it draws straight
                        // lines. The two curves must stay identical, or the outline would be
                        // uneven.
                        cairo_move_to(cr, x, top);
                        cairo_curve_to(cr, x + side * b.w * 0.1, top + (bottom - top) * 0.4, x - side * b.w * 0.06,
                                       top + (bottom - top) * 0.7, x + side * b.w * 0.08, bottom - b.h * 0.02);
                        pen.stroke(kInk, b.w * 0.1 + pen.line * 2);
                        cairo_move_to(cr, x, top);
                        cairo_curve_to(cr, x + side * b.w * 0.1, top + (bottom - top) * 0.4, x - side * b.w * 0.06,
                                       top + (bottom - top) * 0.7, x + side * b.w * 0.08, bottom - b.h * 0.02);
                        pen.stroke(darker(c, 0.05), b.w * 0.1);
                        break;
                }
            }
            // Shorts/hip piece joining the legs to the body.
            pen.roundRect(b.u(0.27), b.v(0.68), b.w * 0.46, b.h * 0.07, 12);
            // Painted last so that it covers the tops of both legs. The colour changes with each
            // block of four numbers: 1 to 4 purple, 5 to 8 blue, then again.
            pen.paint(colourNamed((n - 1) / 4 % 2 ? "blue" : "purple"));
            break;
        }
    }
}

// Builds the dog from back to front: tail, body, ears, head, then the snout and what is in the
// mouth. The pose moves the tail, ears, eyelids and mouth; body and head stay still, so they need
// no adjusting between poses.
void drawDog(Pen& pen, Box b, const DogPose& p) {
    cairo_t* cr = pen.cr;
    const Rgb fur{0.93, 0.72, 0.45};
    const Rgb patch{0.72, 0.47, 0.28};
    // Tail.
    cairo_move_to(cr, b.u(0.8), b.v(0.85));
    // The root stays fixed and the tip moves with the pose: tail 1 puts it at 0.97 across, tail -1
    // at 0.87. The same curve is repeated below for the fur and must be changed along with this
    // one.
    cairo_curve_to(cr, b.u(0.95), b.v(0.8), b.u(0.98), b.v(0.7 - p.tail * 0.05), b.u(0.92 + p.tail * 0.05), b.v(0.6));
    pen.stroke(kInk, b.w * 0.07 + pen.line * 2);
    cairo_move_to(cr, b.u(0.8), b.v(0.85));
    cairo_curve_to(cr, b.u(0.95), b.v(0.8), b.u(0.98), b.v(0.7 - p.tail * 0.05), b.u(0.92 + p.tail * 0.05), b.v(0.6));
    pen.stroke(fur, b.w * 0.07);
    // Body sitting, reaching the bottom and the sides with its paws.
    pen.ellipse(b.u(0.5), b.v(0.78), b.w * 0.34, b.h * 0.2);
    pen.paint(fur);
    for (double f : {0.16, 0.84}) {
        pen.ellipse(b.u(f), b.v(0.95), b.w * 0.16, b.h * 0.05);
        pen.paint(lighter(fur, 0.2));
    }
    pen.ellipse(b.u(0.5), b.v(0.8), b.w * 0.16, b.h * 0.13);
    pen.fill(lighter(fur, 0.45));
    // Ears, reaching the sides.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // The origin moves to the ear's root and the ear is drawn below it, so turning swings the
        // ear from its root rather than about its centre.
        cairo_translate(cr, b.u(0.5 + side * 0.36), b.v(0.2));
        // With ears 0 the tips lean 0.35 radians towards the head; with ears 1 they point 0.15
        // outwards. The factor side mirrors the turn.
        cairo_rotate(cr, side * (0.35 - p.ears * 0.5));
        pen.ellipse(0, b.h * 0.12, b.w * 0.13, b.h * 0.17);
        // A cairo path keeps its place once built, so the turn can be undone before painting.
        cairo_restore(cr);
        pen.paint(patch);
    }
    // Head reaching the top.
    pen.ellipse(b.u(0.5), b.v(0.3), b.w * 0.34, b.h * 0.29);
    pen.paint(fur);
    pen.ellipse(b.u(0.35), b.v(0.25), b.w * 0.1, b.h * 0.09);
    pen.fill(patch, 0.7);
    pen.shine(b.u(0.32), b.v(0.06), b.w * 0.16, b.h * 0.03);
    pen.eye(b.u(0.37), b.v(0.26), b.w * 0.075, 0.2, 0, p.shut);
    pen.eye(b.u(0.63), b.v(0.26), b.w * 0.075, 0.2, 0, p.shut);
    // Snout, mouth, tongue.
    pen.ellipse(b.u(0.5), b.v(0.43), b.w * 0.17, b.h * 0.1);
    pen.paint(lighter(fur, 0.4));
    // The tongue opens the mouth too, but less than barking: tongue 0.5 without a bark gives 0.2.
    // The larger of the two wins.
    const double open = std::max(p.bark, p.tongue * 0.4);
    if (open > 0.05) {
        // Barking alone widens the mouth, from 0.08 to 0.13 of the width at bark 1. The added 0.01
        // keeps a barely open mouth visible.
        pen.ellipse(b.u(0.5), b.v(0.5), b.w * (0.08 + 0.05 * p.bark), b.h * 0.08 * open + b.h * 0.01);
        pen.paintFlat({0.5, 0.1, 0.18});
    }
    if (p.tongue > 0.02) {
        pen.roundRect(b.u(0.44), b.v(0.48), b.w * 0.12, b.h * (0.04 + 0.1 * p.tongue), b.w * 0.06);
        pen.paint({0.98, 0.45, 0.55});
    }
    pen.ellipse(b.u(0.5), b.v(0.39), b.w * 0.06, b.h * 0.035);
    pen.paintFlat(kInk);
    // Uses the same limits as the open mouth and the tongue, so the closed mouth is not drawn over
    // either.
    if (p.bark < 0.05 && p.tongue < 0.02) pen.mouth(b.u(0.5), b.v(0.47), b.w * 0.16, 0);
    // Collar with a tag.
    pen.roundRect(b.u(0.32), b.v(0.56), b.w * 0.36, b.h * 0.04, 5);
    pen.paint(colourNamed("red"));
    pen.ellipse(b.u(0.5), b.v(0.62), b.w * 0.035, b.w * 0.035);
    pen.paint(colourNamed("yellow"));
}

// The thread and legs go first and the belly and head cover their inner ends. Leg heights mix
// width and height: the joints follow the width, the wiggle follows the height.
void drawSpider(Pen& pen, Box b, double legPhase, Rgb c) {
    cairo_t* cr = pen.cr;
    // The thread from the top edge to the body; the legs reach the sides.
    cairo_move_to(cr, b.u(0.5), b.y);
    cairo_line_to(cr, b.u(0.5), b.v(0.62));
    pen.stroke({0.95, 0.95, 1.0}, 2.5);
    const double body = b.v(0.8);
    for (int i = 0; i < 4; ++i) {
        for (double side : {-1.0, 1.0}) {
            // legPhase from 0 to 1 is one full swing, so 1 looks like 0 and the motion can repeat
            // without a jump. Adding i puts the four rows out of step, while the left and right
            // legs of a row move together.
            const double wig = std::sin(legPhase * 2 * kPi + i) * 0.04;
            // The rows start at -0.12, -0.04, 0.04 and 0.12 of the width around the body line,
            // evenly above and below it.
            const double y0 = body - b.w * 0.12 + i * b.w * 0.08;
            cairo_move_to(cr, b.u(0.5), y0);
            cairo_line_to(cr, b.u(0.5 + side * 0.3), y0 - b.w * 0.12 + wig * b.h);
            cairo_line_to(cr, b.u(0.5 + side * 0.49), y0 + b.w * 0.1 + wig * b.h);
            pen.stroke(kInk, 3.2);
        }
    }
    const double bellyR = b.w * 0.3;
    // The centre is one radius above the bottom edge, so the belly rests on it. Both radii come
    // from the width, which keeps it round in a tall box.
    pen.ellipse(b.u(0.5), b.v(1) - bellyR, b.w * 0.3, bellyR);
    pen.paint(c);
    pen.ellipse(b.u(0.5), body - b.w * 0.1, b.w * 0.22, b.w * 0.2);
    pen.paint(lighter(c, 0.1));
    pen.eye(b.u(0.42), body - b.w * 0.12, b.w * 0.08);
    pen.eye(b.u(0.58), body - b.w * 0.12, b.w * 0.08);
    pen.mouth(b.u(0.5), body - b.w * 0.0, b.w * 0.12, 0);
}

void drawSaucer(Pen& pen, Box b, double lights) {
    pen.ellipse(b.u(0.5), b.v(0.4), b.w * 0.24, b.h * 0.36);
    pen.paint({0.7, 0.9, 1.0}, 0.95);
    drawAlien(pen, {b.u(0.4), b.v(0.12), b.w * 0.2, b.h * 0.34}, {colourNamed("lime"), 1, 1}, {});
    // The dome is laid over the alien once more in thin white, so the alien seems to sit behind
    // glass. The hull comes next and hides the lower part of both.
    pen.ellipse(b.u(0.5), b.v(0.4), b.w * 0.24, b.h * 0.36);
    pen.fill(kWhite, 0.25);
    pen.shine(b.u(0.36), b.v(0.14), b.w * 0.1, b.h * 0.05);
    pen.ellipse(b.u(0.5), b.v(0.66), b.w * 0.5, b.h * 0.2);
    pen.paint(colourNamed("grey"));
    pen.ellipse(b.u(0.5), b.v(0.86), b.w * 0.22, b.h * 0.1);
    pen.paint(darker(colourNamed("grey"), 0.2));
    for (int i = 0; i < 7; ++i) {
        const double f = 0.14 + i * 0.12;
        // Every seventh of lights shifts the pattern by one lamp: at 0 the lamps 0, 2, 4 and 6 are
        // yellow, at 0.15 the lamps 1, 3 and 5.
        const bool on = (i + static_cast<int>(lights * 7)) % 2 == 0;
        // The lamps run from 0.14 to 0.86 across. The sine is 0 at both ends and 1 in the middle,
        // so the fourth lamp sits 0.06 lower and the row follows the curve of the rim.
        pen.ellipse(b.u(f), b.v(0.68 + 0.06 * std::sin((f - 0.14) / 0.72 * kPi)), b.w * 0.025, b.w * 0.025);
        pen.paintFlat(on ? colourNamed("yellow") : colourNamed("pink"));
    }
}

void drawSpeaker(Pen& pen, Box b, double pulse, Rgb c) {
    const double s = b.minSide();
    // The inset by pen.line leaves room for the outline inside the box.
    pen.roundRect(b.x + pen.line, b.y + pen.line, b.w - 2 * pen.line, b.h - 2 * pen.line, s * 0.2);
    pen.paint(c);
    // A pulse of 1 swells the cone by 8 percent, from 0.36 to about 0.39 of the shorter side,
    // still inside the case. The inner rings are parts of r and swell with it.
    const double r = s * 0.36 * (1 + 0.08 * pulse);
    pen.ellipse(b.u(0.5), b.v(0.5), r, r);
    pen.paint({0.3, 0.3, 0.4});
    pen.ellipse(b.u(0.5), b.v(0.5), r * 0.72, r * 0.72);
    pen.paint({0.45, 0.45, 0.58});
    pen.ellipse(b.u(0.5), b.v(0.5), r * 0.3, r * 0.3);
    pen.paint({0.25, 0.22, 0.35});
    for (double fx : {0.14, 0.86}) {
        for (double fy : {0.14, 0.86}) pen.bolt(b.u(fx), b.v(fy), std::max(2.0, s * 0.035));
    }
}

void drawCan(Pen& pen, Box b, bool full) {
    cairo_t* cr = pen.cr;
    const Rgb metal{0.78, 0.8, 0.86};
    pen.roundRect(b.u(0.04), b.v(0.08), b.w * 0.92, b.h * 0.88, b.w * 0.12);
    pen.paint(full ? colourNamed("orange") : metal);
    pen.ellipse(b.u(0.5), b.v(0.09), b.w * 0.46, b.h * 0.07);
    pen.paint(lighter(metal, 0.2));
    if (full) {
        pen.roundRect(b.u(0.04), b.v(0.35), b.w * 0.92, b.h * 0.32, 3);
        pen.paint(colourNamed("yellow"));
        pen.text("ABC", b.u(0.5), b.v(0.51), b.h * 0.17, colourNamed("red"), true, b.w * 0.8);
        pen.star(b.u(0.8), b.v(0.17), b.w * 0.16, 5, colourNamed("yellow"));
    } else {
        cairo_move_to(cr, b.u(0.1), b.v(0.5));
        cairo_line_to(cr, b.u(0.9), b.v(0.5));
        pen.stroke(kInk, pen.line * 0.6, 0.4);
    }
    // Comes last, so the highlight lies over the label as well as over bare metal.
    pen.shine(b.u(0.14), b.v(0.2), b.w * 0.12, b.h * 0.5);
}

// open runs from 0, shut, to 1, fully open. The leaves are drawn over the frame in both modes, so
// a see-through door that is shut still hides what lies behind it.
void drawDoor(Pen& pen, Box b, double open, Rgb c, bool seeThrough) {
    const double s = b.minSide();
    const double inX = b.u(0.08), inY = b.v(0.1), inW = b.w * 0.84, inH = b.h * 0.84;
    if (seeThrough) {
        // Only the frame: what lies behind the doorway shows through it.
        cairo_new_path(pen.cr);
        // Under the even-odd rule the area inside both rectangles counts as outside, so the
        // doorway stays unpainted. Both must be in one path for this, which is why any leftover
        // path is dropped first.
        cairo_set_fill_rule(pen.cr, CAIRO_FILL_RULE_EVEN_ODD);
        pen.roundRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, s * 0.12);
        pen.roundRect(inX, inY, inW, inH, s * 0.08);
        pen.paint(colourNamed("brown"));
        // The fill rule belongs to the context and would otherwise carry over to later shapes,
        // such as the leaves.
        cairo_set_fill_rule(pen.cr, CAIRO_FILL_RULE_WINDING);
    } else {
        // Door frame and the dark room behind.
        pen.roundRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, s * 0.12);
        pen.paint(colourNamed("brown"));
        pen.roundRect(inX, inY, inW, inH, s * 0.08);
        pen.paintFlat({0.2, 0.16, 0.3});
    }
    // Two leaves slide apart; shut, they meet in the middle and hide the doorway.
    const double leaf = inW / 2 * (1 - open);
    if (leaf > 1) {
        pen.roundRect(inX, inY, leaf, inH, s * 0.05);
        pen.paint(c);
        pen.roundRect(inX + inW - leaf, inY, leaf, inH, s * 0.05);
        pen.paint(c);
        // The knob sits 0.05 of the width in from the leaf's inner edge, so a narrower leaf has no
        // room for it.
        if (leaf > b.w * 0.1) {
            pen.ellipse(inX + leaf - b.w * 0.05, b.v(0.55), s * 0.04, s * 0.04);
            pen.paint(colourNamed("yellow"));
            pen.ellipse(inX + inW - leaf + b.w * 0.05, b.v(0.55), s * 0.04, s * 0.04);
            pen.paint(colourNamed("yellow"));
        }
    }
}

// Flips what follows left to right about the vertical line x.
static void mirrorAcross(cairo_t* cr, double x) {
    // With x = 50 a point at 30 lands on 70, and points on the line stay put. The change lasts
    // until the caller restores the context, so call it between cairo_save and cairo_restore.
    cairo_translate(cr, x, 0);
    cairo_scale(cr, -1, 1);
    cairo_translate(cr, -x, 0);
}

// Drawn facing right, with the headlight at 0.94 across, and mirrored as a whole for left. The
// mirror also reverses the direction in which turn rolls the wheels.
void drawCar(Pen& pen, Box b, bool right, Rgb c, int style, double turn) {
    cairo_t* cr = pen.cr;
    cairo_save(cr);
    if (!right) {
        mirrorAcross(cr, b.u(0.5));
    }
    const double wheelR = b.h * 0.2;
    // Body.
    pen.roundRect(b.x + 2, b.v(0.38), b.w - 4, b.h * 0.4, b.h * 0.15);
    pen.paint(c);
    // Cabin differs by style: bubble, box, van.
    switch (style % 3) {
        case 0: pen.ellipse(b.u(0.45), b.v(0.4), b.w * 0.25, b.h * 0.36); break;
        case 1: pen.roundRect(b.u(0.2), b.v(0.04), b.w * 0.45, b.h * 0.4, b.h * 0.1); break;
        default: pen.roundRect(b.u(0.08), b.v(0.04), b.w * 0.7, b.h * 0.4, b.h * 0.08); break;
    }
    pen.paint(lighter(c, 0.15));
    pen.roundRect(b.u(0.32), b.v(0.12), b.w * 0.22, b.h * 0.22, b.h * 0.06);
    pen.paint({0.75, 0.92, 1.0});
    // Painted after the window so that the driver shows in front of the pane. It follows the
    // window and not the cabin, so the cabin styles need no driver of their own.
    drawAlien(pen, {b.u(0.35), b.v(0.1), b.w * 0.16, b.h * 0.26}, {colourNamed("lime"), 2, 1}, {});
    pen.ellipse(b.u(0.94), b.v(0.52), b.w * 0.03, b.h * 0.06);
    pen.paint(colourNamed("yellow"));
    for (double f : {0.24, 0.76}) {
        // The extra 1 keeps the wheel just inside the bottom edge.
        pen.gear(b.u(f), b.v(1) - wheelR - 1, wheelR, 10, {0.3, 0.3, 0.38}, false, turn);
    }
    cairo_restore(cr);
}

void drawCard(Pen& pen, Box b, Rgb c) {
    const double s = b.minSide();
    // The shadow has the size of the card face and lies 2 to the right and 4 below it. The sizes
    // cut by 6 and 8 make it end 2 short of the right and bottom edges of the box.
    pen.roundRect(b.x + 4, b.y + 6, b.w - 6, b.h - 8, s * 0.14);
    pen.fill(kInk, 0.25);
    pen.roundRect(b.x + 2, b.y + 2, b.w - 6, b.h - 8, s * 0.14);
    pen.paint(c);
    // The unequal 0.09 and 0.14 allow for the face's own offset. With s = 100 the coloured border
    // is 7 wide on all four sides.
    pen.roundRect(b.x + s * 0.09, b.y + s * 0.09, b.w - 6 - s * 0.14, b.h - 8 - s * 0.14, s * 0.1);
    pen.paintFlat(kCream);
    for (double fx : {0.1, 0.9}) {
        pen.star(b.u(fx), b.v(0.14), s * 0.06, 5, colourNamed("yellow"));
    }
}

void drawBird(Pen& pen, Box b, double wing, Rgb c, bool right) {
    cairo_t* cr = pen.cr;
    cairo_save(cr);
    if (!right) {
        mirrorAcross(cr, b.u(0.5));
    }
    pen.ellipse(b.u(0.45), b.v(0.58), b.w * 0.38, b.h * 0.3);
    pen.paint(c);
    // Wing from up (1) to down (-1); at rest it reaches the top edge.
    cairo_move_to(cr, b.u(0.3), b.v(0.5));
    // A cubic curve whose two inner points share a height reaches three quarters of the way to
    // them. 0.667 times 0.75 is 0.5, so wing 1 just reaches the top edge, wing -1 the bottom edge,
    // and wing 0 is flat.
    cairo_curve_to(cr, b.u(0.2), b.v(0.5 - 0.667 * wing), b.u(0.5), b.v(0.5 - 0.667 * wing), b.u(0.55), b.v(0.5));
    cairo_close_path(cr);
    pen.paint(darker(c, 0.1));
    cairo_move_to(cr, b.u(0.82), b.v(0.5));
    cairo_line_to(cr, b.u(1.0), b.v(0.58));
    cairo_line_to(cr, b.u(0.82), b.v(0.66));
    cairo_close_path(cr);
    pen.paint(colourNamed("orange"));
    pen.eye(b.u(0.66), b.v(0.5), b.w * 0.09);
    // Each move starts a separate line, so one stroke draws both legs without joining them.
    cairo_move_to(cr, b.u(0.4), b.v(0.86));
    cairo_line_to(cr, b.u(0.4), b.v(1.0));
    cairo_move_to(cr, b.u(0.55), b.v(0.86));
    cairo_line_to(cr, b.u(0.55), b.v(1.0));
    pen.stroke(colourNamed("orange"), 1.5);
    cairo_move_to(cr, b.u(0.1), b.v(0.55));
    cairo_line_to(cr, b.x, b.v(0.45));
    cairo_line_to(cr, b.u(0.1), b.v(0.7));
    pen.stroke(kInk, 1.5);
    cairo_restore(cr);
}

void drawSwan(Pen& pen, Box b, double wing, bool right) {
    cairo_t* cr = pen.cr;
    cairo_save(cr);
    if (!right) {
        mirrorAcross(cr, b.u(0.5));
    }
    const Rgb white{0.98, 0.98, 1.0};
    // Far wing.
    cairo_move_to(cr, b.u(0.4), b.v(0.62));
    // The tip rises from half height at wing 0 to the top edge at wing 1, with the inner points
    // following so that the wing bends. The lower edge of the wing stays where it is.
    cairo_curve_to(cr, b.u(0.2), b.v(0.6 - 0.55 * wing), b.u(0.02), b.v(0.55 - 0.5 * wing), b.x, b.v(0.5 - 0.5 * wing));
    cairo_curve_to(cr, b.u(0.2), b.v(0.7), b.u(0.3), b.v(0.75), b.u(0.5), b.v(0.75));
    cairo_close_path(cr);
    // The slight tint sets the far wing off from the white body painted over it.
    pen.paint(mix(white, colourNamed("sky"), 0.15));
    // Body touching the bottom edge.
    pen.ellipse(b.u(0.5), b.v(0.8), b.w * 0.32, b.h * 0.2);
    pen.paint(white);
    // Neck and head towards the top-right.
    cairo_move_to(cr, b.u(0.72), b.v(0.75));
    // Ink first and white second, as in limb; the two neck curves must match.
    cairo_curve_to(cr, b.u(0.9), b.v(0.6), b.u(0.7), b.v(0.3), b.u(0.82), b.v(0.14));
    pen.stroke(kInk, b.w * 0.07 + pen.line * 2);
    cairo_move_to(cr, b.u(0.72), b.v(0.75));
    cairo_curve_to(cr, b.u(0.9), b.v(0.6), b.u(0.7), b.v(0.3), b.u(0.82), b.v(0.14));
    pen.stroke(white, b.w * 0.07);
    pen.ellipse(b.u(0.86), b.v(0.1), b.w * 0.08, b.h * 0.1);
    pen.paint(white);
    cairo_move_to(cr, b.u(0.92), b.v(0.07));
    cairo_line_to(cr, b.u(1.0), b.v(0.12));
    cairo_line_to(cr, b.u(0.92), b.v(0.15));
    cairo_close_path(cr);
    pen.paint(colourNamed("orange"));
    pen.eye(b.u(0.87), b.v(0.08), b.w * 0.035);
    // Near wing.
    cairo_move_to(cr, b.u(0.35), b.v(0.72));
    // Moves with the same value as the far wing but less far, so both beat together. It comes last
    // to lie over the body.
    cairo_curve_to(cr, b.u(0.3), b.v(0.62 - 0.4 * wing), b.u(0.55), b.v(0.62 - 0.35 * wing), b.u(0.65), b.v(0.72));
    cairo_close_path(cr);
    pen.paint(white);
    cairo_restore(cr);
}

void drawMonkey(Pen& pen, Box b, double swing, double arms) {
    cairo_t* cr = pen.cr;
    const Rgb fur{0.62, 0.4, 0.24};
    const Rgb face{0.98, 0.84, 0.66};
    // The vine hangs from the top edge down to the hands.
    const double handY = b.v(0.72);
    cairo_move_to(cr, b.u(0.5), b.y);
    // swing pushes the two inner points to opposite sides, which bends the vine into an S. Both
    // ends stay fixed, so the hands keep their hold.
    cairo_curve_to(cr, b.u(0.5 + swing * 0.1), b.v(0.3), b.u(0.5 - swing * 0.1), b.v(0.55), b.u(0.5), handY);
    pen.stroke({0.2, 0.55, 0.2}, std::max(4.0, b.w * 0.04));
    for (int i = 1; i < 5; ++i) {
        pen.ellipse(b.u(0.5 + (i % 2 ? 0.05 : -0.05)), b.v(0.12 * i), b.w * 0.06, b.w * 0.03);
        pen.paint(colourNamed("green"));
    }
    // From the hands down, sizes follow the width to keep the head round. The body ends 0.96 of
    // the width below the hands, so a box 100 wide needs a height of about 343 for it to fit.
    const double headY = b.v(0.72) + b.w * 0.28 + arms * 0.0;
    // Arms up to the vine.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, b.u(0.5 + side * 0.15), headY + b.w * 0.1);
        cairo_line_to(cr, b.u(0.5 + side * 0.04), handY);
        // The 6 gives an outline of 3 on either side, whatever pen.line is.
        pen.stroke(kInk, b.w * 0.09 + 6);
        cairo_move_to(cr, b.u(0.5 + side * 0.15), headY + b.w * 0.1);
        cairo_line_to(cr, b.u(0.5 + side * 0.04), handY);
        pen.stroke(fur, b.w * 0.09);
    }
    // Body, tail and legs down to the bottom edge; the ears reach the sides.
    pen.ellipse(b.u(0.5), headY + b.w * 0.42, b.w * 0.22, b.w * 0.26);
    pen.paint(fur);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, b.u(0.5 + side * 0.12), headY + b.w * 0.6);
        // arms also spreads the feet: at 1 the leg ends 0.32 from the middle instead of 0.22. The
        // foot below must use the same factor to stay attached.
        cairo_line_to(cr, b.u(0.5 + side * (0.22 + arms * 0.1)), b.v(1.0) - b.w * 0.06);
        pen.stroke(kInk, b.w * 0.09 + 6);
        cairo_move_to(cr, b.u(0.5 + side * 0.12), headY + b.w * 0.6);
        cairo_line_to(cr, b.u(0.5 + side * (0.22 + arms * 0.1)), b.v(1.0) - b.w * 0.06);
        pen.stroke(fur, b.w * 0.09);
        pen.ellipse(b.u(0.5 + side * (0.24 + arms * 0.1)), b.v(1.0) - b.w * 0.05, b.w * 0.09, b.w * 0.05);
        pen.paint(face);
    }
    for (double side : {-1.0, 1.0}) {
        // Drawn before the head, which covers their inner edges.
        pen.ellipse(b.u(0.5 + side * 0.4), headY, b.w * 0.1, b.w * 0.1);
        pen.paint(face);
    }
    pen.ellipse(b.u(0.5), headY, b.w * 0.3, b.w * 0.27);
    pen.paint(fur);
    pen.ellipse(b.u(0.5), headY + b.w * 0.05, b.w * 0.22, b.w * 0.18);
    pen.paint(face);
    pen.eye(b.u(0.41), headY - b.w * 0.02, b.w * 0.07);
    pen.eye(b.u(0.59), headY - b.w * 0.02, b.w * 0.07);
    pen.mouth(b.u(0.5), headY + b.w * 0.1, b.w * 0.14, 0.4);
}

void drawRobot(Pen& pen, Box b, double bob, double lamp) {
    cairo_t* cr = pen.cr;
    const Rgb metal = colourNamed("teal");
    // With a height of 200 a bob of 1 moves the robot by 3. The parts that carry dy move together;
    // the base and the antenna's bulb do not, so they stay on the edges of the box.
    const double dy = bob * b.h * 0.015;
    // Base on the bottom edge, arms to the sides.
    pen.roundRect(b.u(0.1), b.v(0.86), b.w * 0.8, b.h * 0.14 - 2, 14);
    pen.paint(colourNamed("grey"));
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, b.u(0.5 + side * 0.3), b.v(0.6) + dy);
        cairo_line_to(cr, b.u(0.5 + side * 0.42), b.v(0.75) + dy);
        pen.stroke(kInk, b.w * 0.06 + 6);
        cairo_move_to(cr, b.u(0.5 + side * 0.3), b.v(0.6) + dy);
        cairo_line_to(cr, b.u(0.5 + side * 0.42), b.v(0.75) + dy);
        pen.stroke(colourNamed("grey"), b.w * 0.06);
        pen.ellipse(b.u(0.5 + side * 0.42), b.v(0.78) + dy, b.w * 0.08, b.w * 0.08);
        pen.paint(colourNamed("orange"));
    }
    pen.roundRect(b.u(0.18), b.v(0.5) + dy, b.w * 0.64, b.h * 0.38, 22);
    pen.paint(metal);
    // Loudspeaker grille on the chest.
    drawSpeaker(pen, {b.u(0.3), b.v(0.56) + dy, b.w * 0.4, b.w * 0.4}, lamp, colourNamed("yellow"));
    // Head with a screen face, antenna to the top edge.
    cairo_move_to(cr, b.u(0.5), b.v(0.03));
    // The lower end follows the head while the upper end stays, so the antenna takes up the
    // movement.
    cairo_line_to(cr, b.u(0.5), b.v(0.12) + dy);
    pen.stroke(kInk, 4);
    pen.ellipse(b.u(0.5), b.v(0.035), b.h * 0.03, b.h * 0.03);
    // lamp also drives the speaker's pulse, so light and sound cone change together.
    pen.paint(mix(colourNamed("red"), colourNamed("yellow"), lamp));
    pen.roundRect(b.x + 2, b.v(0.11) + dy, b.w - 4, b.h * 0.38, 30);
    pen.paint(metal);
    pen.roundRect(b.u(0.12), b.v(0.15) + dy, b.w * 0.76, b.h * 0.3, 20);
    // The screen is left blank here, without eyes or mouth.
    pen.paintFlat({0.16, 0.2, 0.32});
    pen.shine(b.u(0.18), b.v(0.13) + dy, b.w * 0.3, b.h * 0.02);
}

// mood picks the colour, eyes and mouth, and phase moves them. "ko", "ok", "talk" and "wake" have
// their own looks; any other text gives open eyes and a small bar as the mouth, in the sky colour.
void drawMachineFace(Pen& pen, Box b, const std::string& mood, double phase) {
    cairo_t* cr = pen.cr;
    const double s = b.minSide();
    // A round screen in a metal bezel; the face glows on it.
    pen.roundRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, s * 0.25);
    pen.paint(colourNamed("grey"));
    pen.roundRect(b.u(0.07), b.v(0.09), b.w * 0.86, b.h * 0.82, s * 0.2);
    // For the first third of waking the screen is still dark.
    const bool asleep = mood == "wake" && phase < 0.34;
    pen.paintFlat(asleep ? Rgb{0.12, 0.14, 0.22} : Rgb{0.14, 0.24, 0.36});
    const Rgb glow = mood == "ko" ? colourNamed("red") : (mood == "ok" ? colourNamed("lime") : colourNamed("sky"));
    const double eyeY = b.v(0.4);
    for (double side : {-1.0, 1.0}) {
        const double ex = b.u(0.5 + side * 0.2);
        if (mood == "ko") {
            // Dizzy crosses that wobble.
            cairo_save(cr);
            cairo_translate(cr, ex, eyeY);
            // phase 1 is half a turn. A cross looks the same after a quarter turn, so the end
            // matches the start.
            cairo_rotate(cr, phase * kPi);
            for (double a : {kPi / 4, -kPi / 4}) {
                cairo_save(cr);
                cairo_rotate(cr, a);
                cairo_move_to(cr, -s * 0.1, 0);
                cairo_line_to(cr, s * 0.1, 0);
                cairo_restore(cr);
            }
            cairo_restore(cr);
            // Both bars are in one path by now. Stroking after the restore keeps the line width
            // free of the turned coordinates.
            pen.stroke(glow, s * 0.05);
        } else if (mood == "ok") {
            // Angles grow clockwise on screen, so 1.1 to 1.9 pi is the upper part of a circle: an
            // eye narrowed by a smile.
            cairo_arc(cr, ex, eyeY + s * 0.04, s * 0.09, kPi * 1.1, kPi * 1.9);
            pen.stroke(glow, s * 0.05);
        } else {
            // Waking eyes start shut and are fully open at phase 2/3. When the screen lights up at
            // 0.34 they are about half open.
            const double shut = mood == "wake" ? std::clamp(1.0 - phase * 1.5, 0.0, 1.0) : 0;
            // The 1.5 leaves a thin line where a shut eye is.
            pen.ellipse(ex, eyeY, s * 0.09, s * 0.1 * (1 - shut) + 1.5);
            pen.fill(glow);
            // The glint would not fit a nearly shut eye, so it waits until phase passes about
            // 0.13.
            if (shut < 0.8) {
                pen.ellipse(ex + s * 0.02, eyeY - s * 0.03, s * 0.03, s * 0.03);
                pen.fill(kWhite);
            }
        }
    }
    const double my = b.v(0.7);
    if (mood == "talk") {
        // The mouth opens three times while phase goes from 0 to 1, first fully at 1/6. It starts
        // and ends at 0.2, so the talking can repeat smoothly.
        const double open = 0.2 + 0.8 * std::fabs(std::sin(phase * kPi * 3));
        pen.ellipse(b.u(0.5), my, b.w * 0.16, b.h * 0.12 * open + 2);
        pen.fill(glow);
    } else if (mood == "ko") {
        cairo_move_to(cr, b.u(0.35), my);
        // Six steps of 0.05 go from 0.35 to 0.65, centred on the face, with odd points up and even
        // ones down.
        for (int i = 1; i <= 6; ++i) cairo_line_to(cr, b.u(0.35 + i * 0.05), my + (i % 2 ? -1 : 1) * s * 0.04);
        pen.stroke(glow, s * 0.03);
    } else if (mood == "ok") {
        // The lower part of a circle makes the smile; its centre is raised so that the curve sits
        // near the mouth line.
        cairo_arc(cr, b.u(0.5), my - s * 0.08, s * 0.16, kPi * 0.15, kPi * 0.85);
        pen.stroke(glow, s * 0.05);
    } else {
        // The bar grows thicker with phase, from 0.03 to 0.08 of the shorter side.
        pen.roundRect(b.u(0.4), my, b.w * 0.2, s * 0.03 + phase * s * 0.05, 3);
        pen.fill(glow);
    }
    for (double fx : {0.035, 0.965}) pen.bolt(b.u(fx), b.v(0.5), std::max(2.0, s * 0.025));
}

}  // namespace assetgen
