// jwhost: plays the host's part for the horizontal dimension command.
//   jwhost prepare DIR [--p1 X,Y --p2 X,Y ... --points N]   write DIR/JWC_TEMP.TXT as the host does
//                      [--pane --overall-row DIST --raise-narrow]  and the command's NAME.pre
//                      [--pick-circle N:X,Y,R --pick-arc ... --pick-line ...]  with picked entities
//                      [--line X1,Y1,X2,Y2 --circle X,Y,R --point X,Y --select FILE]  with selected entities
//   jwhost run DIR [--exe NAME] [--switch S] [--ok | --cancel]   start DIR/hdim.exe (or NAME) and report its files
//   jwhost render FILE -o OUT.svg [--png OUT.png] [--input HOSTFILE]   draw the answer
#include "JwHost.h"
#include "MyFunc.h"

static const char kUsage[] =
    "usage:\n"
    "  jwhost prepare DIR [--p1 X,Y] [--p2 X,Y] [--p3 X,Y] [--pN X,Y ...] [--points N] [--angle DEG]\n"
    "                 [--scale S | --scales S0,..,S15] [--utf8] [--text-type N] [--free W,H,D,C] [--lgroup G]\n"
    "                 [--layer L] [--color C] [--ltype T] [--width W | --no-width] [--font NAME]\n"
    "                 [--sheet A0..A4 | --sheet W,H] [--drawing NAME]\n"
    "                 [--pane] [--overall-row DIST] [--raise-narrow] [--exe NAME]\n"
    "                 [--pick-circle N:X,Y,R] [--pick-arc N:X,Y,R,START,END[,FLATNESS[,TILT]]]\n"
    "                 [--pick-line N:X1,Y1,X2,Y2]\n"
    "                 [--line X1,Y1,X2,Y2 ...] [--circle X,Y,R ...] [--point X,Y ...] [--select FILE]\n"
    "      writes DIR/JWC_TEMP.TXT as the host writes it before starting a command\n"
    "      (defaults: an A3 sheet at 1:100, points (0,0) (3640,0) (1820,1500), text type 3, ANSI code page);\n"
    "      the host sends indicated points 1 to N (1..99; --points N, else 3 or the highest --pN given):\n"
    "      --points 2 for a command that reads two points; points above 3 have no default;\n"
    "      --pane, --overall-row DIST (paper mm, as typed), --raise-narrow: also DIR/NAME.pre (hdim.pre\n"
    "      unless --exe NAME) as a user's earlier run left it: the preview pane open, the overall row on,\n"
    "      raised narrow texts on;\n"
    "      --pick-circle, --pick-arc, --pick-line: the user picked that entity at point N, whose click is\n"
    "      point N (hpNci X Y, hpNln X Y), the entity written after the header's # (hhpNci, hhpNln before it)\n"
    "      --line, --circle, --point (each as often as wanted, in order) and --select FILE (entity lines as\n"
    "      the host writes them): the entities the user selected, after the header's \"#\" line\n"
    "  jwhost run DIR [--exe NAME] [--switch S ...] [--ok | --cancel]\n"
    "      starts DIR/hdim.exe, or DIR/NAME (another command), under Wine on Linux; without --ok or --cancel\n"
    "      the dialog is shown to the user when there is a display; --switch adds S to the exe line (/s: a\n"
    "      row from the selection); reports what became of JWC_TEMP.TXT\n"
    "      and the command's settings file (hdim.dat, ...)\n"
    "  jwhost render FILE -o OUT.svg [--png OUT.png] [--input HOSTFILE] [--size PX]\n"
    "      draws the command lines of FILE as the host would; --input reads the host's file first\n"
    "      (its scales and text types), marks its indicated points and draws its entities faintly behind\n"
    "      the answer (the selected ones, and those picked at a point)\n";

int main(int argc, char** argv) {
    std::vector<std::u16string> args = ProgramArgs(argc, argv);
    if (args.size() < 2) {
        Complain(kUsage);
        return 2;
    }
    const std::u16string verb = args[1];
    std::vector<std::u16string> rest(args.begin() + 2, args.end());
    if (verb == u"prepare") return CmdPrepare(rest);
    if (verb == u"run") return CmdRun(rest);
    if (verb == u"render") return CmdRender(rest);
    if (verb == u"-h" || verb == u"--help" || verb == u"help") {
        Say(kUsage);
        return 0;
    }
    Complain("jwhost: unknown verb " + Utf16ToUtf8(verb) + "\n" + kUsage);
    return 2;
}
