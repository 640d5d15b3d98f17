#pragma once
// The level curve as a picture: the greedy bot's pass rate per level against the intended one,
// with the moves it used and the stars it earned, drawn as SVG from the calibration record, and as
// PNG through the art pipeline's SVG converter.
#include <string>

#include <nlohmann/json.hpp>

// The plot of a calibration record (an array of CalibrationJson entries) as an SVG document.
std::string CurveSvg(const nlohmann::ordered_json& record);
// Writes the plot to `out`: SVG as it is when out ends in ".svg", else PNG converted by `converter`
// (rsvg-convert); false with the reason.
bool WriteCurve(const nlohmann::ordered_json& record, const std::string& out, const std::string& converter, std::string& error);
