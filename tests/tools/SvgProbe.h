// Reads back the SVG that jwhost render writes: elements in document order with
// their attributes, the class of the group they are in, and the text of <text>.
#pragma once

#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

struct TSvgElem {
    std::string name;
    std::map<std::string, std::string> attr;
    std::string group;  // class of the innermost enclosing <g>
    std::string text;   // content of a <text> element
    std::string At(const std::string& key) const {
        auto it = attr.find(key);
        return it == attr.end() ? std::string() : it->second;
    }
    double Num(const std::string& key) const { return std::strtod(At(key).c_str(), nullptr); }
};

inline std::vector<TSvgElem> ParseSvg(const std::string& svg) {
    std::vector<TSvgElem> out;
    std::vector<std::string> groups;
    static const std::regex tag(R"(<(/?)([a-zA-Z]+)((?:\s+[a-zA-Z0-9:-]+="[^"]*")*)\s*(/?)>)");
    static const std::regex attr(R"re(([a-zA-Z0-9:-]+)="([^"]*)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[1] == "/") {
            if (m[2] == "g" && !groups.empty()) groups.pop_back();
            continue;
        }
        TSvgElem e;
        e.name = m[2];
        std::string attrs = m[3];
        for (auto a = std::sregex_iterator(attrs.begin(), attrs.end(), attr); a != std::sregex_iterator(); ++a)
            e.attr[(*a)[1]] = (*a)[2];
        e.group = groups.empty() ? std::string() : groups.back();
        if (e.name == "text") {
            size_t start = static_cast<size_t>(m.position(0) + m.length(0));
            e.text = svg.substr(start, svg.find("</text>", start) - start);
        }
        if (e.name == "g" && m[4] != "/") groups.push_back(e.At("class"));
        out.push_back(e);
    }
    return out;
}

// Elements of one class.
inline std::vector<TSvgElem> OfClass(const std::vector<TSvgElem>& all, const std::string& cls) {
    std::vector<TSvgElem> out;
    for (const TSvgElem& e : all)
        if (e.At("class") == cls) out.push_back(e);
    return out;
}

// The numbers of a "points" attribute or of a path, in order.
inline std::vector<double> Numbers(const std::string& text) {
    std::vector<double> v;
    static const std::regex num(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), num); it != std::sregex_iterator(); ++it)
        v.push_back(std::strtod(it->str().c_str(), nullptr));
    return v;
}

// The fit of the drawing's groups (their transform "matrix(s 0 0 s e f)"; none is
// s = 1, e = f = 0): a drawing unit (x, y) of the SVG lies at (s x + e, s y + f) of the
// picture's viewBox.
struct TSvgFit {
    double s = 1, e = 0, f = 0;
    double X(double x) const { return s * x + e; }
    double Y(double y) const { return s * y + f; }
};

inline TSvgFit FitOf(const std::vector<TSvgElem>& all) {
    for (const TSvgElem& g : OfClass(all, "entities")) {
        const std::vector<double> m = Numbers(g.At("transform"));
        if (m.size() == 6 && m[1] == 0 && m[2] == 0 && m[0] == m[3]) return {m[0], m[4], m[5]};
        if (!m.empty()) return {0, 0, 0};  // a transform of another form
    }
    return {};
}

// What the picture (its viewBox) shows, in the drawing units of the SVG: x, y, width,
// height.
inline std::vector<double> ViewInDrawingUnits(const std::vector<TSvgElem>& all) {
    if (all.empty()) return {};
    const std::vector<double> vb = Numbers(all[0].At("viewBox"));
    const TSvgFit fit = FitOf(all);
    if (vb.size() != 4 || fit.s == 0) return {};
    const double x0 = (vb[0] - fit.e) / fit.s, y0 = (vb[1] - fit.f) / fit.s;
    return {x0, y0, vb[2] / fit.s, vb[3] / fit.s};
}
