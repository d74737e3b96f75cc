#pragma once

#include <vector>

// The nodes and weights of an n-point Gauss-Legendre rule on [low, high].
struct TQuadratureRule {
    std::vector<double> Nodes;
    std::vector<double> Weights;
};

TQuadratureRule GaussLegendre(int points, double low, double high);
