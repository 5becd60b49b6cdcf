// Characters and objects shared by the still pictures and the animated sheets. Each one
// draws into a box; in its resting pose it reaches every edge of the box.
#pragma once

#include "paint.h"

namespace assetgen {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double u(double f) const { return x + w * f; }
    double v(double f) const { return y + h * f; }
    double minSide() const { return w < h ? w : h; }
};

struct AlienLook {
    Rgb body;
    int eyes = 2;     // 1 to 3
    int antenna = 1;  // 0 (horns), 1 or 2
};

struct AlienPose {
    double armLeft = 0;   // radians raised from the resting arm
    double armRight = 0;
    double squash = 0;    // >0 flattens, <0 stretches, about the feet
    double shut = 0;      // eyelids, 0 open to 1 shut
    double mouth = 0.3;   // 0 smile to 1 wide open
    double lookX = 0;
    double lean = 0;      // radians about the feet
};
void drawAlien(Pen& pen, Box box, const AlienLook& look, const AlienPose& pose = {});

// Avatar parts share one canvas: head on top, body below it, legs between.
enum class AvatarPart { Head, Body, Legs };
void drawAvatarPart(Pen& pen, Box canvas, AvatarPart part, int number, Rgb colour);
void drawAvatarHead(Pen& pen, Box box, int number, Rgb colour);  // the head alone, filling box

struct DogPose {
    double shut = 0;
    double tongue = 0;  // 0 in to 1 far out
    double bark = 0;    // mouth open
    double ears = 0;    // ears lifted
    double tail = 0;    // -1 .. 1
};
void drawDog(Pen& pen, Box box, const DogPose& pose);

void drawSpider(Pen& pen, Box box, double legPhase, Rgb colour);
void drawSaucer(Pen& pen, Box box, double lights);
void drawSpeaker(Pen& pen, Box box, double pulse, Rgb colour);
void drawCan(Pen& pen, Box box, bool full);
// seeThrough: the doorway stays clear, so what lies behind the door shows when it opens.
void drawDoor(Pen& pen, Box box, double open, Rgb colour, bool seeThrough = false);
void drawCar(Pen& pen, Box box, bool facingRight, Rgb colour, int style, double wheelTurn);
void drawCard(Pen& pen, Box box, Rgb colour);
void drawBird(Pen& pen, Box box, double wing, Rgb colour, bool facingRight);
void drawSwan(Pen& pen, Box box, double wing, bool facingRight);
void drawMonkey(Pen& pen, Box box, double swing, double arms);
void drawRobot(Pen& pen, Box box, double bob, double lamp);
void drawMachineFace(Pen& pen, Box box, const std::string& mood, double phase);

}  // namespace assetgen
