// The surface a render draws on: its size in pixels and the window behind it (none for an offscreen one).
#pragma once

class VORSupport {
 public:
  VORSupport(int iWidth, int iHeight, void* iWindow) : _width(iWidth), _height(iHeight), _window(iWindow) {}
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  void* GetWindow() const { return _window; }

 private:
  int _width;
  int _height;
  void* _window;
};
